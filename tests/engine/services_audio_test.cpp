/*
 * Checks the audio service through the lines it writes to the event log and through the state a
 * recording implementation keeps. Calls go to the shared Audio object, reach the installed
 * RecordingAudio, and come back as text in `lines` or as answers from `player`. The parameterised
 * cases pin the exact log text, the tests after them pin ids, pausing and music state, and the
 * last fixture adds effects with several recordings picked by a seeded random stream. The
 * implementation, the log sink, the search paths and the variants are shared by the whole process,
 * so the fixtures undo their changes after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/services/sound_variants.h"
#include "engine/services/recording_audio.h"

using namespace eng;
namespace fs = std::filesystem;

// Installs a RecordingAudio, captures the event log and offers "tone.mp3" / "loop.mp3" as
// existing files; any other name is missing.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bride-audio-XXXXXX";
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // The temporary stream is closed at the end of each pass, so both files are on disk before
        // any lookup.
        for (const char* name : {"tone.mp3", "loop.mp3"}) std::ofstream(fs::path(folder_) / name) << "x";
        savedPaths_ = FileLookup::instance().getSearchPaths();
        FileLookup::instance().setSearchPaths({folder_});
        // The sink keeps a pointer to this fixture, so it has to be removed before the fixture is
        // destroyed.
        EventLog::instance().setSink([this](const std::string& line) { lines.push_back(line); });
        auto recording = std::make_unique<RecordingAudio>();
        // The plain pointer is taken before ownership moves to Audio. It is valid only while this
        // recorder stays installed.
        player = recording.get();
        Audio::setImplementation(std::move(recording));
    }
    void TearDown() override {
        Audio::setImplementation(nullptr);
        EventLog::instance().setSink(nullptr);
        FileLookup::instance().setSearchPaths(savedPaths_);
        fs::remove_all(folder_);
    }

    // Bound before SetUp installs the recorder, so calls through this reference have to reach
    // whichever implementation is current at the time of the call.
    Audio& audio = Audio::instance();
    RecordingAudio* player = nullptr;
    std::vector<std::string> lines;

private:
    std::string folder_;
    std::vector<std::string> savedPaths_;
};

// One script of calls with the full log it must produce. `calls` is a plain function pointer, so
// the lambdas given to it cannot capture anything.
struct LogCase {
    const char* name;
    void (*calls)(Audio&);
    std::vector<std::string> expected;
};

class AudioLogTest : public AudioTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(AudioLogTest, WritesOneLinePerCall) {
    GetParam().calls(audio);
    // The whole vector is compared, so an extra line, a missing one or a changed order fails too.
    EXPECT_EQ(lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AudioLogTest,
    ::testing::Values(
        LogCase{"Music",
                [](Audio& a) {
                    // The loop flag shows as a trailing word: true gives "play loop.mp3 loop",
                    // while the false in the last call of this case gives only the file name.
                    a.playBackgroundMusic("loop.mp3", true);
                    a.setBackgroundMusicVolume(0.2f);
                    a.pauseBackgroundMusic();
                    a.resumeBackgroundMusic();
                    a.stopBackgroundMusic();
                    a.playBackgroundMusic("tone.mp3", false);
                },
                {"0.000 music play loop.mp3 loop", "0.000 music volume 0.2", "0.000 music pause",
                 "0.000 music resume", "0.000 music stop", "0.000 music play tone.mp3"}},
        LogCase{"Effects",
                [](Audio& a) {
                    a.playEffect("tone.mp3");
                    a.playEffect("loop.mp3", true);
                    // Ids count from 1 in order of play, so 2 is the looping effect started just
                    // above.
                    a.stopEffect(2);
                    a.pauseAllEffects();
                    a.resumeAllEffects();
                    a.stopAllEffects();
                },
                {"0.000 sfx play tone.mp3 id=1", "0.000 sfx play loop.mp3 id=2 loop", "0.000 sfx stop id=2",
                 "0.000 sfx pause-all", "0.000 sfx resume-all", "0.000 sfx stop-all"}},
        // Sounds added beside the game's own count their ids down from -1, leaving the game's as they were.
        LogCase{"SideIdsLeaveTheGamesIdsAlone",
                [](Audio& a) {
                    a.playEffect("tone.mp3");
                    a.playEffect("loop.mp3", true, EffectIds::Side);
                    a.playEffect("tone.mp3");
                    a.playEffect("tone.mp3", false, EffectIds::Side);
                    a.stopEffect(-1);
                },
                {"0.000 sfx play tone.mp3 id=1", "0.000 sfx play loop.mp3 id=-1 loop", "0.000 sfx play tone.mp3 id=2",
                 "0.000 sfx play tone.mp3 id=-2", "0.000 sfx stop id=-1"}},
        LogCase{"VolumesInShortestForm",
                [](Audio& a) {
                    // Whole volumes are written without a decimal point, and fractions without
                    // trailing zeros.
                    a.setEffectsVolume(0.0f);
                    a.setEffectsVolume(1.0f);
                    a.setBackgroundMusicVolume(0.25f);
                },
                {"0.000 sfx volume 0", "0.000 sfx volume 1", "0.000 music volume 0.25"}},
        LogCase{"VolumesOutsideZeroToOneAreClamped",
                [](Audio& a) {
                    // The log shows the clamped value: 1.5 becomes 1 and -0.5 becomes 0. NaN
                    // compares false with both limits, so a clamp made of plain comparisons can
                    // let it through; here it must come out as 0.
                    a.setEffectsVolume(1.5f);
                    a.setBackgroundMusicVolume(-0.5f);
                    a.setEffectsVolume(NAN);
                },
                {"0.000 sfx volume 1", "0.000 music volume 0", "0.000 sfx volume 0"}},
        LogCase{"MissingFileReportedOncePerName",
                [](Audio& a) {
                    // A missing file still takes an id and is still logged as played. Only the
                    // "missing" line, which comes before the play line, is left out the second
                    // time.
                    a.playEffect("gone.mp3");
                    a.playEffect("gone.mp3");
                    a.playBackgroundMusic("gone_music.mp3", true);
                    a.playBackgroundMusic("gone_music.mp3", true);
                },
                {"0.000 missing gone.mp3", "0.000 sfx play gone.mp3 id=1", "0.000 sfx play gone.mp3 id=2",
                 "0.000 missing gone_music.mp3", "0.000 music play gone_music.mp3 loop",
                 "0.000 music play gone_music.mp3 loop"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AudioTest, LogLinesCarryTheGameTime) {
    EventLog::instance().setClock([] { return 2.5; });
    audio.playEffect("tone.mp3");
    // TearDown does not reset the clock, so it is removed here; otherwise later tests in the same
    // process would not get the 0.000 they expect.
    EventLog::instance().setClock(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"2.500 sfx play tone.mp3 id=1"});
}

TEST_F(AudioTest, EffectIdsCountUpAndOnlyLoopingEffectsStayLive) {
    // Each test gets a new recorder, so its ids begin at 1 again.
    EXPECT_EQ(audio.playEffect("tone.mp3"), 1);
    EXPECT_EQ(audio.playEffect("loop.mp3", true), 2);
    EXPECT_EQ(audio.playEffect("loop.mp3", true), 3);
    EXPECT_FALSE(player->isEffectLive(1));  // a one-shot effect is over at once
    EXPECT_TRUE(player->isEffectLive(2));
    audio.stopEffect(2);
    EXPECT_FALSE(player->isEffectLive(2));
    EXPECT_TRUE(player->isEffectLive(3));
    audio.stopAllEffects();
    EXPECT_EQ(player->liveEffectCount(), 0u);
    EXPECT_EQ(audio.playEffect("tone.mp3"), 4);  // ids are never reused
}

TEST_F(AudioTest, PauseAndResumeAllEffects) {
    const int a = audio.playEffect("loop.mp3", true);
    const int b = audio.playEffect("loop.mp3", true);
    audio.pauseAllEffects();
    EXPECT_TRUE(player->isEffectPaused(a));
    EXPECT_TRUE(player->isEffectPaused(b));
    // Pausing all effects reaches only those live at that moment, so one started afterwards is not
    // paused.
    const int c = audio.playEffect("loop.mp3", true);
    EXPECT_FALSE(player->isEffectPaused(c));
    // Stopping a paused effect ends it for good: the resume that follows must bring back b but not
    // a.
    audio.stopEffect(a);
    audio.resumeAllEffects();
    EXPECT_FALSE(player->isEffectLive(a));
    EXPECT_TRUE(player->isEffectLive(b));
    EXPECT_FALSE(player->isEffectPaused(b));
}

TEST_F(AudioTest, MusicStateFollowsPauseResumeAndStop) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();  // nothing to pause
    EXPECT_FALSE(player->isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.playBackgroundMusic("loop.mp3", true);
    audio.setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());  // silenced by volume, still playing
    EXPECT_EQ(player->currentMusic(), "loop.mp3");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(player->isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);  // volume survives the pause
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();  // a stopped track does not come back
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(player->currentMusic(), "");
}

TEST_F(AudioTest, SilentStandInKeepsStateButLogsNothing) {
    Audio::setImplementation(nullptr);
    player = nullptr;  // destroyed with the replaced implementation
    audio.playBackgroundMusic("gone.mp3", true);
    audio.setEffectsVolume(0.0f);
    EXPECT_EQ(audio.playEffect("tone.mp3"), 1);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    // gone.mp3 is not in the folder, yet not even a "missing" line may appear.
    EXPECT_TRUE(lines.empty());
}

// An effect with recordings: which plays is chosen below the name the game asked for.
class SoundVariantTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The first name is what the game asks for, the list holds the recordings that may be
        // played for it.
        SoundVariants::instance().set("tap.mp3", {"tap_1.mp3", "tap_2.mp3", "tap_3.mp3"});
        SoundVariants::instance().set("solo.mp3", {"solo_1.mp3"});
    }
    void TearDown() override {
        SoundVariants::instance().clear();
        // The runs below leave the random streams at other seeds, so all of them go back to the
        // default for later tests.
        Random::seedEveryStream(Random::kDefaultSeed);
        AudioTest::TearDown();
    }

    // The recordings `plays` taps play in a fresh run from `seed`, with the main source's next draw
    // after them.
    std::pair<std::vector<std::string>, uint32_t> run(uint64_t seed, int plays) {
        Random::seedEveryStream(seed);
        // A separate recorder for each run keeps these plays out of the state of `player`.
        RecordingAudio fresh(nullptr);
        std::vector<std::string> played;
        for (int i = 0; i < plays; ++i) {
            fresh.playEffect("tap.mp3", false, EffectIds::Main);
            played.push_back(fresh.lastEffectFile());
        }
        // This draw comes after all the plays, so it would differ if choosing a recording had used
        // up numbers of the main source.
        return {played, Random::instance().next()};
    }
};

TEST_F(SoundVariantTest, RecordingsNeverRepeatBackToBackAndFollowTheSeedAlone) {
    const auto [played, mainDraw] = run(7, 300);
    std::map<std::string, int> uses;
    for (size_t i = 0; i < played.size(); ++i) {
        ++uses[played[i]];
        if (i > 0) {
            ASSERT_NE(played[i], played[i - 1]) << "play " << i;
        }
    }
    ASSERT_EQ(uses.size(), 3u);
    // An even split of 300 plays over three recordings is 100 each, so more than 60 leaves room
    // for chance.
    for (const auto& [file, count] : uses) EXPECT_GT(count, 60) << file;  // all three, evenly enough

    EXPECT_EQ(run(7, 300).first, played) << "the same seed plays the same recordings";
    EXPECT_NE(run(8, 300).first, played);
    // Reseeding and drawing at once gives the main source's first number. It must equal the one
    // drawn after 300 plays.
    Random::seedEveryStream(7);
    EXPECT_EQ(mainDraw, Random::instance().next()) << "the main source's draws moved";
}

TEST_F(SoundVariantTest, TheLogNamesWhatTheGameAskedFor) {
    for (int i = 0; i < 4; ++i) audio.playEffect("tap.mp3");
    audio.playEffect("solo.mp3");
    EXPECT_EQ(player->lastEffectFile(), "solo_1.mp3");
    audio.playEffect("tone.mp3");
    EXPECT_EQ(player->lastEffectFile(), "tone.mp3");
    std::vector<std::string> plays;
    // Keeps only the play lines, since the recordings of tap and solo are not in the test folder
    // and may be reported as missing in between.
    for (const std::string& line : lines)
        if (line.find(" sfx play ") != std::string::npos) plays.push_back(line);
    EXPECT_EQ(plays, (std::vector<std::string>{"0.000 sfx play tap.mp3 id=1", "0.000 sfx play tap.mp3 id=2",
                                                "0.000 sfx play tap.mp3 id=3", "0.000 sfx play tap.mp3 id=4",
                                                "0.000 sfx play solo.mp3 id=5", "0.000 sfx play tone.mp3 id=6"}));
}
