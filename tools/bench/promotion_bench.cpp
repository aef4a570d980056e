// What reading the promotion server's answers costs: the promoted list and a page of further games of the demo
// catalogue, as the local server fills them in.

#include "engine/core/per_run.h"
#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_responses.h"
#include "promotion/server/catalogue.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

using namespace PromotSystem;

namespace {

const std::filesystem::path catalogue = CONTENT_DIR "/promotion/demo";
const std::filesystem::path media = BAKED_DIR "/promotion/demo/media";

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// The answer as the local server sends it, with the addresses, sizes and digests of the baked media.
std::string Answer(std::string_view file) {
    const std::optional<std::string> text = ReadFile(catalogue / file);
    if (!text)
        throw std::runtime_error(fmt::format("{} is missing", file));
    return promotion_server::FillPlaceholders(*text, "https://127.0.0.1:40123",
                                              [](std::string_view name) { return ReadFile(media / name); });
}

template <class Record>
void Parse(benchmark::State& state, std::string_view file) {
    const engine::Run run;
    const std::string answer = Answer(file);
    for ([[maybe_unused]] auto pass : state) {
        bool successFlag = false;
        const std::shared_ptr<Record> record = JsonCustom::ToObject<Record>(answer, successFlag);
        if (!successFlag || !record) {
            state.SkipWithError("the answer did not map");
            break;
        }
        record->ExplainValues();
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
    state.counters["answer_bytes"] = static_cast<double>(answer.size());
}

void PromotedList(benchmark::State& state) {
    Parse<PromotResponseBodyOnPromotGames>(state, "game/promote/active/list.json");
}
BENCHMARK(PromotedList)->Unit(benchmark::kMicrosecond);

void PageOfFurtherGames(benchmark::State& state) {
    Parse<PromotResponseBodyUnPromotGames>(state, "game/promote/inactive/list/1.json");
}
BENCHMARK(PageOfFurtherGames)->Unit(benchmark::kMicrosecond);

} // namespace
