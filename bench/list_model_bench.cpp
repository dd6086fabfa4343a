// The list model every long list reaches the views through (GadgetListModel), applying a new
// list of 10,000 tracks:
//  - BM_OneChange: one record's title differs (one dataChanged);
//  - BM_OneInsertion: one record more or less in the middle (the runs alternate: an insert,
//    then the removal that restores the list);
//  - BM_FullShuffle: the same records in a new order (a reset);
//  - BM_Identical: the same list again (no signal).
// A QAbstractItemModel client counts the signals, so a diff that emits more than it should
// shows in the counters (signals per iteration).
//   cmake --build build --target list_model_bench && build/bench/list_model_bench
#include "core/models/gadget_list_model.h"
#include "domain/entities/track.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

using namespace orvane;

namespace {

constexpr int kRows = 10000;

QList<Track> makeTracks(int n) {
    QList<Track> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        Track t;
        t.id = QString::number(100000 + i);
        t.title = QStringLiteral("Velvet orbit %1").arg(i);
        t.duration = std::chrono::seconds(120 + i % 200);
        t.playCount = (i * 7919) % 100000;
        t.audioUrl = QStringLiteral("http://127.0.0.1:47800/music-files/songs/track_%1.wav").arg(i);
        t.imageUrl = QStringLiteral("http://127.0.0.1:47800/music-files/songs/cover_%1.png").arg(i);
        t.releaseDate = QDateTime(QDate(2024, 1 + i % 12, 1 + i % 28), QTime(10, 0), Qt::UTC);
        ArtistSummary artist;
        artist.id = QString::number(i % 900 + 1);
        artist.name = QStringLiteral("Solar echo %1").arg(i % 900);
        t.artist = artist;
        t.artistId = artist.id;
        t.genreId = QString::number(i % 24 + 1);
        t.moderationStatus = ModerationStatus::Approved;
        out.append(std::move(t));
    }
    return out;
}

// Counts the signals a view would act on.
struct SignalCount {
    explicit SignalCount(GadgetListModelBase *model) {
        const auto count = [this] {
            ++this->count;
        };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, count);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, count);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, count);
        QObject::connect(model, &QAbstractItemModel::dataChanged, count);
        QObject::connect(model, &QAbstractItemModel::modelReset, count);
    }
    qint64 count = 0;
};

// Applies `a` and `b` in turn, one per iteration.
void alternate(benchmark::State &state, const QList<Track> &a, const QList<Track> &b) {
    GadgetListModel<Track> model("track");
    model.setItems(a);
    SignalCount seen(&model);
    bool toB = true;
    for (auto _ : state) {
        model.setItems(toB ? b : a);
        toB = !toB;
    }
    state.counters["signals"] =
        benchmark::Counter(double(seen.count), benchmark::Counter::kAvgIterations);
    state.counters["rows"] = double(model.count());
}

void BM_OneChange(benchmark::State &state) {
    const QList<Track> a = makeTracks(kRows);
    QList<Track> b = a;
    b[kRows / 2].title += QStringLiteral(" (live)");
    alternate(state, a, b);
}
BENCHMARK(BM_OneChange)->Unit(benchmark::kMillisecond);

void BM_OneInsertion(benchmark::State &state) {
    const QList<Track> a = makeTracks(kRows);
    QList<Track> b = a;
    Track extra = makeTracks(1).first();
    extra.id = QStringLiteral("new");
    b.insert(kRows / 2, extra);
    alternate(state, a, b);
}
BENCHMARK(BM_OneInsertion)->Unit(benchmark::kMillisecond);

void BM_FullShuffle(benchmark::State &state) {
    const QList<Track> a = makeTracks(kRows);
    QList<Track> b = a;
    std::mt19937 random(7);
    std::shuffle(b.begin(), b.end(), random);
    alternate(state, a, b);
}
BENCHMARK(BM_FullShuffle)->Unit(benchmark::kMillisecond);

void BM_Identical(benchmark::State &state) {
    const QList<Track> a = makeTracks(kRows);
    QList<Track> b = a;
    b.detach(); // equal records, not the same list
    alternate(state, a, b);
}
BENCHMARK(BM_Identical)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
