#include "platform/Decoder.h"

#include <algorithm>

#include "platform/Png.h"

namespace platform {

using namespace engine;

Decoder::Decoder(int workers) {
    for (int worker = 0; worker < workers; ++worker) {
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

Decoder::~Decoder() {
    for (auto& worker : _workers) worker.request_stop();
    _changed.notify_all();
    _workers.clear();
}

int Decoder::defaultWorkers() {
    // The frame thread keeps a core of its own, and a few workers already decode a screenful in a frame or two.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

Ref<Decoder::Job> Decoder::decode(Renderer::Reread read, bool check, bool soon) {
    auto job = make<Job>(Job{.read = std::move(read), .check = check, .strips = {}});
    {
        const std::scoped_lock lock(_mutex);
        if (soon) {
            _queue.push_front(job);
        } else {
            _queue.push_back(job);
        }
    }
    _changed.notify_one();
    return job;
}

void Decoder::wait(const Ref<Job>& job) {
    std::unique_lock lock(_mutex);
    if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
        _queue.erase(queued);
        lock.unlock();
        run(*job);
        lock.lock();
        job->done = true;
        return;
    }
    _changed.wait(lock, [&] { return job->done; });
}

bool Decoder::isDone(const Job& job) {
    const std::scoped_lock lock(_mutex);
    return job.done;
}

void Decoder::hurry(const Ref<Job>& job) {
    const std::scoped_lock lock(_mutex);
    if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
        std::rotate(_queue.begin(), queued, queued + 1);
    }
}

void Decoder::forget(const Ref<Job>& job) {
    std::unique_lock lock(_mutex);
    if (std::erase(_queue, job) == 0) _changed.wait(lock, [&] { return job->done; });
}

void Decoder::decodeEarly(const std::string& path, Renderer::Reread read) {
    auto job = decode(std::move(read), true, false);
    const std::scoped_lock lock(_mutex);
    _early[path] = std::move(job);
}

Ref<Decoder::Job> Decoder::takeEarly(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto found = _early.find(path);
    if (found == _early.end()) return nullptr;
    auto job = std::move(found->second);
    _early.erase(found);
    return job;
}

void Decoder::dropEarly() {
    std::map<std::string, Ref<Job>> unwanted;
    {
        const std::scoped_lock lock(_mutex);
        unwanted.swap(_early);
    }
    for (const auto& [path, job] : unwanted) forget(job);
}

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [&] { return !_queue.empty(); });
        if (stop.stop_requested()) return;
        const Ref<Job> job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        run(*job);
        lock.lock();
        job->done = true;
        _changed.notify_all();
    }
}

void Decoder::run(Job& job) {
    const std::string png = job.read();
    const auto size = job.check ? checkPng(png) : pngSize(png);
    if (!size) return;
    int rows = 0;
    const auto keep = [&](int top, const Image& strip) {
        if (top != rows || strip.width != static_cast<int>(size->width)) return;
        job.strips.push_back(strip);
        rows += strip.height;
    };
    job.decoded = decodePng(png, keep) && rows == static_cast<int>(size->height);
    if (!job.decoded) job.strips = {};
}

}  // namespace platform
