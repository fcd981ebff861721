// Runs the host program over generated WAV files with the test DSP libraries.

#include "host_fixture.h"
#include "run_process.h"
#include "test_files.h"
#include "test_wav.h"
#include "tool_paths.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// The block length that ExpectedLog assumes when a test passes no --block-frames. A stream of 1000
// frames then arrives as blocks of 576 and 424, and one of 100 frames as a single short block.
constexpr std::size_t kDefaultBlockFrames = 576;
// Bits, channels, rate and frames, in that order: 100 frames of 4 bytes, so 400 bytes of samples.
// The sox command below spells out the same width, channels and rate and has to change along with
// them.
const Stream kStream{16, 2, 8000, 100};
// Where a canonical PCM file says its sizes.
constexpr std::size_t kRiffSizeAt = 4, kDataSizeAt = 40;

// The test library's lines for `cycles` runs over the stream.
std::vector<std::string> ExpectedLog(const Stream& stream, std::size_t blockFrames, int cycles,
                                     bool config) {
  // Stands outside the loop because the library is asked for its module once per run of the host,
  // however many cycles follow.
  std::vector<std::string> log = {"getModule 0"};
  for (int cycle = 0; cycle < cycles; ++cycle) {
    log.push_back("Init instance=yes");
    if (config) log.push_back("Config");
    // The last block holds what is left: 21 frames in blocks of 8 give 8, 8 and 5. A stream
    // without frames gives no ModifySamples line at all. blockFrames must not be 0, or the loop
    // would never end.
    for (std::size_t first = 0; first < stream.frames; first += blockFrames)
      log.push_back("ModifySamples " +
                    std::to_string(std::min(blockFrames, stream.frames - first)) + " " +
                    std::to_string(stream.bits) + " " + std::to_string(stream.channels) + " " +
                    std::to_string(stream.rate));
    log.push_back("Quit");
  }
  return log;
}

struct FormatCase {
  Stream stream;
  std::size_t blockFrames; // 0: the host's default
};

class WadspHostFormats : public WadspHost, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(WadspHostFormats, FeedsTheFileBlockByBlockAndWritesWhatComesBack) {
  const auto& [stream, blockFrames] = GetParam();
  const auto input = WriteInput(stream);
  std::vector<std::string> args;
  // With 0 the option is left out altogether, so the host's own default is what gets tested.
  if (blockFrames) args = {"--block-frames", std::to_string(blockFrames)};
  args.insert(args.end(),
              {TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out.wav")});

  const HostRun run = Run(args);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.log,
            ExpectedLog(stream, blockFrames ? blockFrames : kDefaultBlockFrames, 1, false));
  // Compares the whole file byte for byte, so a wrong header, size or pad byte fails as surely as
  // a wrong sample.
  EXPECT_EQ(ReadBytes(File("out.wav")), NegatedOutput(stream, input));
}

// The block lengths cover a short last block (21 frames by 8 leave 5, 150 by 64 leave 22, 10 by 3
// leave 1), an exact fit (96 by 32) and the default. The 8-bit mono case has 21 bytes of samples,
// an odd count that needs a pad byte in a RIFF file.
INSTANTIATE_TEST_SUITE_P(WidthsChannelsAndBlocks, WadspHostFormats,
                         ::testing::Values(FormatCase{{8, 1, 8000, 21}, 8},
                                           FormatCase{{16, 2, 44100, 150}, 64},
                                           FormatCase{{24, 2, 96000, 96}, 32},
                                           FormatCase{{24, 1, 48000, 1000}, 0},
                                           FormatCase{{16, 6, 22050, 10}, 3}),
                         [](const ::testing::TestParamInfo<FormatCase>& test) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique, for example 8bit_1ch_21frames. A new
                           // case that differs from another only in rate or block length would
                           // clash.
                           const Stream& s = test.param.stream;
                           return std::to_string(s.bits) + "bit_" + std::to_string(s.channels) +
                                  "ch_" + std::to_string(s.frames) + "frames";
                         });

// Ten frames in blocks of 4 give 4, 4 and 2, logged twice, each time between an Init and a Quit of
// their own. The expected output is negated once: a second cycle run over the first one's output
// would turn the samples back.
TEST_F(WadspHost, StartsTheModuleAfreshForEveryCycle) {
  const Stream stream{16, 1, 8000, 10};
  const auto input = WriteInput(stream);
  const HostRun run =
      Run({"--cycles", "2", "--config", "--block-frames", "4",
           TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.log, ExpectedLog(stream, 4, 2, true));
  EXPECT_EQ(ReadBytes(File("out.wav")), NegatedOutput(stream, input));
}

TEST_F(WadspHost, RejectsLibrariesThatOfferNoUsableModule) {
  WriteInput({16, 1, 8000, 10});
  // The expected log shows how far the host got before it gave up: it is empty where the module
  // was never asked for, and stops after getModule where no module came back.
  const struct {
    std::string library;
    std::string reason;
    std::vector<std::string> log;
  } cases[] = {
      {TestLibrary("test_dsp_no_export").string(), "no export winampDSPGetHeader2", {}},
      {TestLibrary("test_dsp_old_header").string(), "header version 0x10, expected 0x20", {}},
      {TestLibrary("test_dsp_no_module").string(), "no module 0", {"getModule 0"}},
      // Quit still follows the Init.
      {TestLibrary("test_dsp_long_result").string(),
       "ModifySamples answered 11 frames for a block of 10",
       {"getModule 0", "Init instance=yes", "ModifySamples 10 16 1 8000", "Quit"}},
      {File("missing_library"), "cannot load", {}},
  };
  for (const auto& c : cases) {
    const HostRun run = Run({c.library, File("in.wav"), File("out.wav")});
    EXPECT_EQ(run.exitCode, 1) << c.library;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    EXPECT_EQ(run.log, c.log) << c.library;
    // The cases share one output path, so a file left behind by one would also fail those after
    // it.
    EXPECT_FALSE(fs::exists(File("out.wav"))) << c.library;
  }
}

// Each message names the file and says why, in the system's words where the system refused.
TEST_F(WadspHost, ReportsBadFilesAndCommandLines) {
  WriteInput({16, 1, 8000, 10});
  WriteBytes(File("text.wav"), {'h', 'i'});
  // Serves as the input in one case and as the output in another; both must be refused as a
  // folder.
  fs::create_directory(File("folder"));
  const std::string library = TestLibrary("test_dsp_invert").string();
  // Exit code 1 stands for a file that cannot be used, 2 for a command line that cannot be
  // understood. The ENOENT text is taken from the running system, since its wording differs
  // between C libraries.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string reason;
  } cases[] = {
      {{library, File("missing.wav"), File("out.wav")},
       1,
       "cannot read " + File("missing.wav") + ": " + std::generic_category().message(ENOENT)},
      {{library, File("folder"), File("out.wav")},
       1,
       "cannot read " + File("folder") + ": it is a folder"},
      {{library, File("text.wav"), File("out.wav")}, 1, "text.wav: not a WAV file"},
      {{library, File("in.wav"), File("no folder/out.wav")},
       1,
       "cannot write " + File("no folder/out.wav") + ": " + MissingFolderReason()},
      {{library, File("in.wav"), File("folder")},
       1,
       "cannot write " + File("folder") + ": it is a folder"},
      {{library, File("in.wav")}, 2, "usage: wadsp-host"},
  };
  for (const auto& c : cases) {
    const HostRun run = Run(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.reason;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(File("out.wav")));
  }
}

TEST_F(WadspHost, HelpSaysWhatItDoesAndHowToCallIt) {
  const HostRun run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // An ASSERT, because it leaves the test before the next line would index an empty log. Help that
  // was asked for goes to the log with exit code 0, whereas the usage shown for a bad command line
  // goes to the errors with exit code 2.
  ASSERT_FALSE(run.log.empty());
  EXPECT_EQ(run.log[0], "usage: wadsp-host [options] <dsp library> <input.wav> <output.wav>");
  EXPECT_TRUE(run.errors.empty());
}

TEST_F(WadspHost, CarriesTheOtherChunksOverToTheOutput) {
  const Stream stream{16, 2, 8000, 30};
  const auto samples = TestSamples(stream.frames * stream.channels, stream.bits);
  // A list with one entry of 2 bytes, 14 bytes in all. The 'cue ' chunk below has 3 bytes, so the
  // carried chunks cover both an even length and one that needs padding.
  const std::vector<std::uint8_t> info = {'I', 'N', 'F', 'O', 'I', 'A', 'R',
                                          'T', 2,   0,   0,   0,   'M', 0};
  const auto format = PcmFormatChunk(stream.bits, stream.channels, stream.rate);
  // LIST stands before 'fmt ' here on purpose: the output is expected to open with 'fmt ' and to
  // keep the remaining chunks in their order around the data.
  WriteBytes(File("in.wav"), RiffWave({{"LIST", info},
                                       {"fmt ", format},
                                       {"data", EncodeSamples(samples, stream.bits)},
                                       {"cue ", {1, 2, 3}}}));
  const HostRun run =
      Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadBytes(File("out.wav")),
            RiffWave({{"fmt ", format},
                      {"LIST", info},
                      {"data", EncodeSamples(Negated(samples, stream.bits), stream.bits)},
                      {"cue ", {1, 2, 3}}}));
}

// Other programs append tags, pad files or leave junk after the RIFF chunk: none of it is read.
TEST_F(WadspHost, PlaysOnlyWhatTheRiffChunkHolds) {
  const auto input = WriteInput(kStream);
  // An ID3v1 tag is a fixed 128 bytes that start with TAG, directly followed by the title; the
  // rest stays zero here.
  std::vector<std::uint8_t> id3v1(128, 0);
  const std::string tag = "TAGA title";
  std::copy(tag.begin(), tag.end(), id3v1.begin());
  const struct {
    const char* name;
    std::vector<std::uint8_t> trailer;
  } cases[] = {
      {"an ID3v1 tag", id3v1},
      {"padding", std::vector<std::uint8_t>(2048, 0)},
      // Read as a chunk header, it would promise 2 GB.
      {"odd bytes", {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the untouched in.wav in each pass, so the trailers do not pile up. The RIFF size
    // is left as it was, which is what places the trailer outside the chunk.
    std::vector<std::uint8_t> bytes = ReadBytes(File("in.wav"));
    bytes.insert(bytes.end(), c.trailer.begin(), c.trailer.end());
    WriteBytes(File("tagged.wav"), bytes);
    const HostRun run =
        Run({TestLibrary("test_dsp_invert").string(), File("tagged.wav"), File("out.wav")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadBytes(File("out.wav")), NegatedOutput(kStream, input));
    // Ignoring the trailer is no failure, but it must be reported with its length, for example 128
    // bytes for the tag and 13 for the odd bytes.
    EXPECT_NE(run.errors.find(std::to_string(c.trailer.size()) + " bytes after the RIFF chunk"),
              std::string::npos)
        << run.errors;
  }
}

// The sizes that a writer into a pipe leaves as placeholders, and a file cut short: the frames
// that are there are played, and the output says its true sizes.
TEST_F(WadspHost, PlaysADataChunkThatRunsPastTheEndOfTheFileToItsEnd) {
  constexpr std::size_t kFrames = 100, kFrameBytes = 4;
  const auto input = WriteInput({16, 2, 8000, kFrames});
  // The true sizes are 400 for the data and 436 for the RIFF chunk, which also counts 36 bytes of
  // header. Only the last case keeps them, and there it is the file that is too short.
  const struct {
    const char* name;
    std::uint32_t riffSize;
    std::uint32_t dataSize;
    std::size_t cut; // bytes of samples missing
  } cases[] = {
      {"placeholders", 0x7FFFF024, 0x7FFFF000, 0},
      {"unknown sizes", 0xFFFFFFFF, 0xFFFFFFFF, 0},
      {"cut short inside a frame", 36 + kFrames * kFrameBytes, kFrames * kFrameBytes, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = ReadBytes(File("in.wav"));
    // The samples stand at the end of the file, so the cut removes sample bytes only and leaves
    // both size fields where the next lines patch them.
    bytes.resize(bytes.size() - c.cut);
    PutLittleEndian32(bytes, kRiffSizeAt, c.riffSize);
    PutLittleEndian32(bytes, kDataSizeAt, c.dataSize);
    WriteBytes(File("streamed.wav"), bytes);
    const HostRun run =
        Run({TestLibrary("test_dsp_invert").string(), File("streamed.wav"), File("out.wav")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A cut of 10 bytes leaves 390 of 400. That makes 97 whole frames, and the 2 bytes over are
    // dropped. Without a cut it is 400 bytes and 100 frames.
    const std::size_t there = kFrames * kFrameBytes - c.cut, played = there / kFrameBytes;
    EXPECT_EQ(run.log, ExpectedLog({16, 2, 8000, played}, kDefaultBlockFrames, 1, false));
    // The samples are interleaved, two to a frame, so 97 frames are the first 194 values.
    const std::vector<std::int32_t> playedSamples(input.begin(), input.begin() + 2 * played);
    EXPECT_EQ(ReadBytes(File("out.wav")),
              PcmWav(16, 2, 8000, EncodeSamples(Negated(playedSamples, 16), 16)));
    EXPECT_NE(run.errors.find("'data' chunk of " + std::to_string(c.dataSize) +
                              " bytes runs past the end of the file, which holds " +
                              std::to_string(there) + " bytes of it: playing its " +
                              std::to_string(played) + " whole frames"),
              std::string::npos)
        << run.errors;
  }
}

// sox writes such placeholders when it writes a WAV of unknown length into a pipe.
TEST_F(WadspHost, PlaysAWavFileThatSoxWroteIntoAPipe) {
#ifdef _WIN32
  GTEST_SKIP() << "sox and the shell that pipes it run on Linux";
#else
  // The shell gets the paths as the parameters $1 to $3, after a word that fills $0. Quoted there,
  // a path with spaces reaches the commands in one piece.
  const fs::path sox = FindProgram("sox"), shell = FindProgram("sh");
  if (sox.empty() || shell.empty()) GTEST_SKIP() << "sox or sh is not installed";
  const auto input = WriteInput(kStream);
  WriteBytes(File("in.raw"), EncodeSamples(input, kStream.bits));
  // Read from a pipe too, so that sox does not know the length.
  const int made = RunProcess({shell.string(), "-c",
                               "cat \"$1\" | \"$2\" -t raw -e signed-integer -b 16 -c 2 -r 8000 - "
                               "-t wav - | cat > \"$3\"",
                               "sh", File("in.raw"), sox.string(), File("piped.wav")},
                              File("sox.out"), File("sox.err"));
  ASSERT_EQ(made, 0) << "sox failed";
  const std::vector<std::uint8_t> piped = ReadBytes(File("piped.wav"));
  // A data size of 400 is the true one and would leave nothing to test here. The length is checked
  // first because the size field ends at byte 44.
  if (piped.size() < kDataSizeAt + 4 ||
      ReadLittleEndian32(piped, kDataSizeAt) == kStream.frames * 4)
    GTEST_SKIP() << "this sox wrote the true sizes into the pipe";
  const HostRun run =
      Run({TestLibrary("test_dsp_invert").string(), File("piped.wav"), File("out.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadBytes(File("out.wav")), NegatedOutput(kStream, input));
#endif
}

TEST_F(WadspHost, ShowsProgressForLongInputsWhenAsked) {
  // Inputs of 6 and 4 seconds, one on each side of the length from which the host shows progress.
  const struct {
    std::size_t frames; // at 8000 Hz
    bool shown;
  } cases[] = {{8000 * 6, true}, {8000 * 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    WriteInput({8, 1, 8000, c.frames});
    const HostRun run = Run(
        {"--progress", TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out.wav")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::string errors = run.errors;
    std::erase(errors, '\r'); // the line is redrawn in place; Windows ends it with one too
    const std::string last = "played " + std::to_string(c.frames / 8000) + ".0 s of " +
                             std::to_string(c.frames / 8000) + ".0 s (100 %)\n";
    // Looks at the end only, since with the carriage returns gone the earlier states of the line
    // still stand before the last one. For 48000 frames that is "played 6.0 s of 6.0 s (100 %)".
    // The short input must print nothing whatsoever.
    EXPECT_EQ(errors.ends_with(last), c.shown) << errors;
    EXPECT_EQ(errors.empty(), !c.shown) << errors;
  }
}

// The clip is what one hears through the equaliser without a file of one's own: long enough to
// judge, loud enough to hear, with headroom, and different on the two sides.
TEST_F(WadspHost, MakesTheBuiltInClip) {
  const HostRun run = Run({"--make-clip", File("clip.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const WavFile clip = ParseWav(ReadBytes(File("clip.wav")));
  EXPECT_EQ(clip.format.bitsPerSample, 16);
  EXPECT_EQ(clip.format.channels, 2);
  EXPECT_EQ(clip.format.sampleRate, 44100u);
  // Eight seconds, and an ASSERT because the loop below takes its bounds from this count.
  ASSERT_EQ(clip.FrameCount(), 8u * 44100);
  int peak = 0;
  std::size_t sidesDiffer = 0;
  for (std::size_t m = 0; m < clip.FrameCount(); ++m) {
    // Here k counts single samples, not frames: 2 * m is one side and 2 * m + 1 the other. The
    // cast brings back the sign, so the bytes 00 C0 join to 49152 and become -16384.
    const auto sample = [&](std::size_t k) {
      return static_cast<std::int16_t>(clip.data[2 * k] | (clip.data[2 * k + 1] << 8));
    };
    peak = std::max({peak, std::abs(sample(2 * m)), std::abs(sample(2 * m + 1))});
    sidesDiffer += sample(2 * m) != sample(2 * m + 1);
  }
  // Half of the 16-bit full scale of 32768, which leaves about 6 dB of headroom.
  EXPECT_NEAR(peak, 16384, 2);
  // A few stray differences would not make the clip stereo, so more than half of the frames must
  // differ.
  EXPECT_GT(sidesDiffer, clip.FrameCount() / 2);
}

} // namespace
