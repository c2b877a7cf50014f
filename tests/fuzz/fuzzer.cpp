#include "fuzz/fuzz_targets.h"
#include "system/environment.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <random>

// What libFuzzer calls. $FUZZ_TARGET names the target.

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

const Testing::FuzzTarget* target = nullptr;

/// Small codes, and the ends of an int in host units, inch, mm, mil and micron, and of a float and a double.
constexpr const char* edgeNumbers[] = {
    "0",    "1",      "2",       "3",          "4",          "5",    "6",    "7",     "0.001",  "0.000003",
    "0.5",  "45",     "90",      "100",        "211",        "360",  "2684", "5368",  "211366", "5368709",
    "1e-9", "1e-300", "1000000", "2147483647", "2147483648", "1e19", "3e38", "1e308",
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const QByteArray name = qgetenv("FUZZ_TARGET");
    target = std::ranges::find_if(Testing::fuzzTargets, [&](const auto& each) { return name == each.name; });
    Testing::require(target != std::end(Testing::fuzzTargets), "FUZZ_TARGET names a target");

    static const QCoreApplication application(*argc, *argv);
    Quemora::useUtf8AndDecimalPoint();
    Quemora::setWindowsOff(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->run(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}

/// Most changes of bytes end in Qt's XML or JSON reader, so every other mutation replaces a whole number.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    static const QRegularExpression number(R"(-?\d+(\.\d+)?(e-?\d+)?)");

    QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    std::vector<QRegularExpressionMatch> numbers;
    std::mt19937 random(seed);
    if (random() % 2 == 0) {
        for (auto matches = number.globalMatch(text); matches.hasNext();)
            numbers.push_back(matches.next());
    }
    if (numbers.empty())
        return LLVMFuzzerMutate(data, size, maxSize);

    const QRegularExpressionMatch& chosen = numbers[random() % numbers.size()];
    const QString sign = random() % 4 == 0 ? "-" : "";
    text.replace(chosen.capturedStart(), chosen.capturedLength(),
                 sign + edgeNumbers[random() % std::size(edgeNumbers)]);
    const QByteArray bytes = text.toLatin1().left(static_cast<int>(maxSize));
    std::ranges::copy(bytes, data);
    return bytes.size();
}
