"""What all areas share: asset values, SVG building blocks, the palette, common shapes, flowers and skeletons."""
