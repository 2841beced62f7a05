#include "app/run_seeds.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "app/record/run_record.hpp"
#include "core/skill_candidates.hpp"

namespace saikoro {

RunSeeds::RunSeeds(std::uint64_t generatorSeed) : m_generator(generatorSeed) {}

void RunSeeds::chooseForNextRun(std::uint64_t seed) {
  if (seed > kMaxSeed) {
    throw std::invalid_argument(fmt::format("seed {} is above {}", seed, kMaxSeed));
  }
  m_chosen = seed;
  m_offer.reset();
  m_offerSeed.reset();
}

const std::vector<SkillType>& RunSeeds::offer() {
  if (!m_offer) {
    m_offerSeed = chosenOrDrawn();
    const std::array<SkillType, 2> skills = startingSkillOffer(*m_offerSeed);
    m_offer = std::vector<SkillType>(skills.begin(), skills.end());
  }
  return *m_offer;
}

bool RunSeeds::forgetOffer() {
  if (!m_offer) {
    return false;
  }
  m_offer.reset();
  m_offerSeed.reset();
  return true;
}

std::uint64_t RunSeeds::takeForRun() {
  const std::uint64_t seed = m_offerSeed ? *m_offerSeed : chosenOrDrawn();
  m_chosen.reset();
  return seed;
}

std::uint64_t RunSeeds::chosenOrDrawn() {
  return m_chosen ? *m_chosen : m_generator() & kMaxSeed;
}

}  // namespace saikoro
