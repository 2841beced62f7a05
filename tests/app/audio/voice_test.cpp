// Mixing the players' sounds: a sound that ends, one that loops (also when
// its end falls exactly on a mixing pass), one with nothing in it, volume and
// clipping.
#include "app/audio/voice.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/audio/decoded_sound.hpp"

namespace saikoro {
namespace {

using ::testing::ElementsAreArray;

// The returned voice owns its source, and at the default gain of 1 the samples come out unchanged,
// so a test can compare its input with the mix directly.
Voice voiceOf(std::vector<std::int16_t> samples, bool loop, float gain = 1) {
  Voice voice;
  voice.source =
      std::make_unique<DecodedSound>(std::make_shared<const Samples>(std::move(samples)));
  voice.loop = loop;
  voice.gain = gain;
  return voice;
}

// The mix of `passes` mixing passes of the given sizes, one after the other.
std::vector<std::int32_t> mixedPasses(Voice& voice, const std::vector<std::size_t>& passes) {
  std::vector<std::int32_t> all;
  for (const std::size_t size : passes) {
    // Every pass starts from zeros because addTo adds to what the buffer already holds; whatever
    // is read back is then this voice alone, and the places it leaves untouched read as silence.
    std::vector<std::int32_t> pass(size, 0);
    voice.addTo(pass);
    all.insert(all.end(), pass.begin(), pass.end());
  }
  return all;
}

struct VoiceCase {
  const char* name;
  std::vector<std::int16_t> samples;
  bool loop;
  std::vector<std::size_t> passes;
  // All passes joined together, so its length is the sum of `passes`: {4, 2} needs six values.
  std::vector<std::int32_t> heard;
  bool soundingAfter;
};

class VoiceTest : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceTest, MixesItsSourceUntilItsEndOrAroundAgain) {
  const VoiceCase& c = GetParam();
  Voice voice = voiceOf(c.samples, c.loop);
  EXPECT_THAT(mixedPasses(voice, c.passes), ElementsAreArray(c.heard));
  // A voice that has run out lets go of its source, so a null source is how the test tells a
  // finished voice from one still sounding.
  EXPECT_EQ(voice.source != nullptr, c.soundingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    OnceAndLooping, VoiceTest,
    ::testing::Values(
        VoiceCase{"onceEndsInSilence", {1, 2, 3, 4}, false, {8}, {1, 2, 3, 4, 0, 0, 0, 0}, false},
        VoiceCase{"loopGoesAround", {1, 2, 3, 4}, true, {10}, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, true},
        VoiceCase{"loopEndingOnAPassStartsTheNextFromTheTop",
                  {1, 2, 3, 4},
                  true,
                  {4, 4},
                  {1, 2, 3, 4, 1, 2, 3, 4},
                  true},
        VoiceCase{"onceEndingOnAPassIsSilentAfter",
                  {1, 2, 3, 4},
                  false,
                  {4, 2},
                  {1, 2, 3, 4, 0, 0},
                  false},
        VoiceCase{"emptyLoopFallsSilent", {}, true, {4}, {0, 0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixVoices, AddsTheVoicesAtTheirVolumesAndClipsTo16Bits) {
  std::vector<Voice> voices;
  voices.push_back(voiceOf({1000, -1000, 30000, -30000}, false, 0.5F));
  voices.push_back(voiceOf({10, 10, 30000, -30000}, false));
  // Filled with 99 to show that mixVoices overwrites the buffer: the last two places, past the end
  // of both voices, must become 0.
  std::vector<std::int16_t> out(6, 99);
  mixVoices(voices, out);
  // Clipping acts on the sum: 1000 * 0.5 + 10 = 510, while 30000 * 0.5 + 30000 = 45000 is held at
  // 32767 and its negative at -32768.
  EXPECT_THAT(out, ElementsAreArray<std::int16_t>({510, -490, 32767, -32768, 0, 0}));
}

}  // namespace
}  // namespace saikoro
