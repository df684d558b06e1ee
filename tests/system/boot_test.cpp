// Power-on of every model with the built-in ROMs, and the disk boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/user_commands.h"
#include "storage/disk_image_builder.h"
#include "system/rom_programs.h"
#include "system/running_machine.h"

namespace quillor::test {
namespace {

class Boot : public ::testing::TestWithParam<int> {};

TEST_P(Boot, ShowsTheBannerFreeMemoryAndThePrompt) {
  const int model = GetParam();
  // The model's upperMemoryAlways flag decides both the free-byte count and the top-of-memory word
  // expected below.
  const bool upperMemory = kModels[model].upperMemoryAlways;
  RunningMachine m(model, false);
  ASSERT_TRUE(m.Boot()) << m.Screen();
  const std::string screen = m.Screen();
  // Comparing find() with 0 requires the banner to start at the very first character of the
  // screen, not merely appear somewhere on it.
  EXPECT_EQ(screen.find(model == kModelSixtyFour ? "QUILLOR SYSTEM ROM 1.0  (HT-1080Z/64)\n"
                                                 : "QUILLOR SYSTEM ROM 1.0  (HT-1080Z SERIES I/II)\n"),
            0u)
      << screen;
  // The two counts differ by 32768, which matches the top-of-memory word below: 0xFFFF against
  // 0x7FFF.
  EXPECT_NE(screen.find(upperMemory ? "\n47843 BYTES FREE\nREADY\n>" : "\n15075 BYTES FREE\nREADY\n>"),
            std::string::npos)
      << screen;
  EXPECT_NE(m.Byte(0x0125), 0x49);
  EXPECT_EQ(m.BasicStart(), 0x42E9);
  // The byte just before the program start must be zero for the empty program to be laid out as
  // expected.
  EXPECT_EQ(m.Byte(0x42E8), 0);
  EXPECT_EQ(m.BasicEnd(), 0x42EB);  // an empty program: its end link only
  EXPECT_EQ(m.Word(0x40B1), upperMemory ? 0xFFFF : 0x7FFF);
  EXPECT_EQ(m.Byte(0x4015), 1);
  EXPECT_EQ(m.Byte(0x401D), 7);
  EXPECT_EQ(m.Byte(0x4025), 6);
  EXPECT_LT(m.Word(0x4016), 0x3000);  // the drivers lie in the ROM
  EXPECT_LT(m.Word(0x401E), 0x3000);
  EXPECT_LT(m.Word(0x4026), 0x3780);  // the printer's in the second ROM
  // The disk keywords' vectors (first and last) jump, the reset button's
  // goes to READY, SYSTEM's hook returns.
  EXPECT_EQ(m.Byte(0x4152), 0xC3);
  EXPECT_EQ(m.Byte(0x41A3), 0xC3);
  EXPECT_EQ(m.Byte(0x41BE), 0xC3);
  // These two bytes are the target of the jump opcode checked at 0x41BE.
  EXPECT_EQ(m.Word(0x41BF), 0x1A19);
  EXPECT_EQ(m.Byte(0x41E2), 0xC9);
  // The cursor address must fall inside video memory, whichever line the prompt left it on.
  const uint16_t cursor = m.Word(0x4020);
  EXPECT_GE(cursor, kVideoStart);
  EXPECT_LT(cursor, kVideoStart + kVideoSize);
}

// Range excludes its end, so this runs once for each model index from 0 to kModelCount - 1.
INSTANTIATE_TEST_SUITE_P(Models, Boot, ::testing::Range(0, kModelCount));

std::vector<uint8_t> BootDisk() { return BootDiskPrinting("BOOTED FROM DISK"); }

TEST(DiskBoot, RunsTheBootSectorOfDriveZeroInsteadOfTheBanner) {
  RunningMachine m;
  // The image goes into drive 0 before the reset, because the boot check happens during that
  // reset.
  ASSERT_TRUE(m.emu.drives.OpenMediaImage(WriteTestFile("boot.dsk", BootDisk()), 0));
  UserCommands(m.emu).Reset();
  ASSERT_TRUE(m.RunUntilScreenShows("BOOTED FROM DISK", kBootFrames)) << m.Screen();
  // After the message appears, five more frames must leave the program counter at 0x420E, inside
  // the sector loaded at 0x4200.
  m.RunFrames(5);
  EXPECT_EQ(m.emu.cpu.PC, 0x420E);
  EXPECT_EQ(m.Screen().find("QUILLOR"), std::string::npos) << m.Screen();
  // The whole sector arrived, not just the code.
  const std::vector<uint8_t> image = BootDisk();
  // This comparison relies on BootDisk() yielding the same bytes on every call.
  EXPECT_TRUE(std::equal(image.begin(), image.begin() + kSectorBytes, m.emu.machine.memory.begin() + 0x4200));
}

TEST(DiskBoot, BreakHeldThroughTheResetSkipsTheDisk) {
  RunningMachine m;
  ASSERT_TRUE(m.emu.drives.OpenMediaImage(WriteTestFile("boot.dsk", BootDisk()), 0));
  m.emu.HostKeyDown(0x23);  // END plays BREAK
  UserCommands(m.emu).Reset();
  // BREAK stays down until the banner's free-memory line shows, so it is held through the whole
  // boot check.
  ASSERT_TRUE(m.RunUntilScreenShows("BYTES FREE", kBootFrames)) << m.Screen();
  m.emu.HostKeyUp(0x23);
  ASSERT_TRUE(m.RunUntilScreenShows("READY\n>")) << m.Screen();
  EXPECT_EQ(m.Screen().find("BOOTED"), std::string::npos) << m.Screen();
}

TEST(DiskBoot, AnEmptyDriveZeroIsReportedAndTheBannerFollows) {
  RunningMachine m;
  // The disk sits in drive 1, which leaves drive 0 empty.
  ASSERT_TRUE(m.emu.drives.OpenMediaImage(WriteTestFile("boot.dsk", BootDisk()), 1));
  UserCommands(m.emu).Reset();
  ASSERT_TRUE(m.Boot()) << m.Screen();
  const std::string screen = m.Screen();
  // The message must sit at the very top, with the banner directly after it.
  EXPECT_EQ(screen.find("NO SYSTEM DISK IN DRIVE 0\nQUILLOR SYSTEM ROM"), 0u) << screen;
  EXPECT_EQ(screen.find("BOOTED"), std::string::npos) << screen;
}

}  // namespace
}  // namespace quillor::test
