#pragma once
// How many threads draw the window's frames when the command line leaves it open. Bands over more
// threads give the same pixels sooner but cost more processor time in all (handing the bands out,
// waking the threads, waiting for the last band): on a title frame that one thread draws in about a
// millisecond, some forty per cent more. A window shows a frame every 1/60 s, so one thread draws
// while it keeps well within that; the machine's count takes over once the frames drawn lately took
// long (a large window, a busy stage), and hands back when they are quick again.
class DrawThreads {
public:
    // `most`: the machine's count, 1 or more.
    explicit DrawThreads(int most);
    // A frame drawn in `seconds` on threads(); true when the count for the frames after it changes.
    bool drawn(double seconds);
    int threads() const { return threads_; }

    // Frames averaged over, and the mean frame time on one thread above which more take over, and on
    // more below which one does again (about a third of kSlower: hands back only what one thread draws
    // quickly too).
    static constexpr int kFrames = 30;
    static constexpr double kSlower = 0.004, kQuicker = 0.001;

private:
    int most_, threads_ = 1;
    double sum_ = 0;
    int count_ = 0;
};
