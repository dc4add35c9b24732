// The watchdog's port search with the head away: the selected port, then COM1..COM30, every
// second. Goal: under 10 ms a search (1 % of a core).
#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include "headlink/qt_serial_port.h"

namespace {
// The machine's real listing (QSerialPortInfo and /dev/serial/by-id), whose devices are then
// dropped: a desk where the head is unplugged and no other port opens.
PortDirectory headAway() {
    PortDirectory d = systemPortDirectory();
    d.linkFolder.clear();
    d.checkLinkFolder = false;
    d.devices = [list = d.devices] {
        benchmark::DoNotOptimize(list().size());
        return QStringList();
    };
    return d;
}
} // namespace

static void BM_PortSearchHeadAway(benchmark::State& state) {
    QtSerialPort port(headAway());
    for (auto _ : state) {
        const PortSearch search(port);
        bool found = port.open(QStringLiteral("COM40"));
        for (int n = 1; n <= 30 && !found; ++n)
            found = port.open(QStringLiteral("COM%1").arg(n));
        benchmark::DoNotOptimize(found);
        port.close();
    }
}
BENCHMARK(BM_PortSearchHeadAway)->Unit(benchmark::kMillisecond);

// The same names without one listing for the search: what every search cost before.
static void BM_PortSearchListingEveryName(benchmark::State& state) {
    QtSerialPort port(headAway());
    for (auto _ : state) {
        bool found = port.open(QStringLiteral("COM40"));
        for (int n = 1; n <= 30 && !found; ++n)
            found = port.open(QStringLiteral("COM%1").arg(n));
        benchmark::DoNotOptimize(found);
        port.close();
    }
}
BENCHMARK(BM_PortSearchListingEveryName)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
