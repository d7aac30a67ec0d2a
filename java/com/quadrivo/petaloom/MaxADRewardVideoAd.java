package com.quadrivo.petaloom;

/** Where the result of a reward video reaches the game. On a phone the advert library's listener calls it. */
public final class MaxADRewardVideoAd {
    /** The argument of {@code ShowADs} that asks for a reward video. */
    public static final int AD_KIND_REWARD_VIDEO = 7;
    /** The only result that pays. */
    public static final int AD_RESULT_REWARDED = 3;

    private MaxADRewardVideoAd() {}

    public static native void RewardTypeCall(int result);
}
