// Choosing a stand-in face's size: a size that fits whenever one does, found with few
// sizes loaded. The faces here are made up: text whose width grows with the size.
#include "FaceSizeSearch.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mrk {

namespace {

using Verdict = FaceSizeSearch::Verdict;

constexpr double Sizes[] = {8.25, 8.0, 7.5, 7.0};

// A caption designed 100 pixels wide, to be matched within 3 pixels, in a face that sets
// it `perPoint` pixels wide for every point of its size; with `predicts`, the measure
// also says at which size it would be 100 pixels wide.
struct FakeFace
{
    double perPoint;
    bool predicts = true;
    std::vector<double> measured;

    FaceSizeSearch::Measurement operator()(double points)
    {
        measured.push_back(points);
        const double width = std::round(points * perPoint);
        const Verdict verdict = width > 103  ? Verdict::TooWide
                                : width < 97 ? Verdict::TooNarrow
                                             : Verdict::Fits;
        std::optional<double> predicted;
        if (predicts)
            predicted = points * 100 / width;
        return {verdict, predicted};
    }

    bool fitsAt(double points) const
    {
        return std::abs(std::round(points * perPoint) - 100) <= 3;
    }
};

std::optional<double> search(FakeFace &face, std::optional<double> start = std::nullopt)
{
    return FaceSizeSearch::find(
        Sizes, [&face](double points) { return face(points); }, start);
}

} // namespace

class FaceSizeSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFittingSizeWithFewLoads_data();
    void findsTheFittingSizeWithFewLoads();
    void findsASizeWheneverOneFits();
    void withoutAPredictionTheLargestFittingSizeWins();
};

void FaceSizeSearchTest::findsTheFittingSizeWithFewLoads_data()
{
    QTest::addColumn<double>("perPoint");
    QTest::addColumn<double>("start"); // 0: none
    QTest::addColumn<double>("found"); // 0: none fits
    QTest::addColumn<QList<double>>("measured");

    QTest::newRow("fits at the largest size") << 12.0 << 0.0 << 8.25 << QList<double>{8.25};
    // Too narrow at 8.25 pt: every smaller size is narrower still.
    QTest::newRow("too narrow at the largest") << 11.0 << 0.0 << 0.0 << QList<double>{8.25};
    // 110 pixels at 8.25 pt predict 7.5 pt, which fits; 8 pt is never loaded.
    QTest::newRow("the predicted size") << 13.33 << 0.0 << 7.5 << QList<double>{8.25, 7.5};
    QTest::newRow("a known start that fits") << 13.33 << 7.5 << 7.5 << QList<double>{7.5};
    QTest::newRow("a start too large") << 14.29 << 7.5 << 7.0 << QList<double>{7.5, 7.0};
    QTest::newRow("a start too small") << 12.5 << 7.0 << 8.0 << QList<double>{7.0, 8.0};
    // 124 pixels at 8.25 pt predict 6.7 pt; 7 pt, the smallest, is still too wide.
    QTest::newRow("too wide at every size") << 15.0 << 0.0 << 0.0 << QList<double>{8.25, 7.0};
}

void FaceSizeSearchTest::findsTheFittingSizeWithFewLoads()
{
    QFETCH(double, perPoint);
    QFETCH(double, start);
    QFETCH(double, found);
    QFETCH(QList<double>, measured);

    FakeFace face{perPoint, true, {}};
    const std::optional<double> result = search(face, start > 0 ? std::optional<double>(start)
                                                                : std::nullopt);
    QCOMPARE(result.value_or(0.0), found);
    QCOMPARE(QList<double>(face.measured.begin(), face.measured.end()), measured);
}

// Over a sweep of faces, with and without predictions and starting sizes: a size is found
// exactly when one fits, it is one that fits, and no size is loaded twice.
void FaceSizeSearchTest::findsASizeWheneverOneFits()
{
    for (double perPoint = 10.0; perPoint <= 16.0; perPoint += 0.05) {
        for (const bool predicts : {true, false}) {
            for (const double start : {0.0, 8.25, 8.0, 7.5, 7.0}) {
                FakeFace face{perPoint, predicts, {}};
                const std::optional<double> result = search(
                    face, start > 0 ? std::optional<double>(start) : std::nullopt);
                bool anyFits = false;
                for (const double s : Sizes)
                    anyFits = anyFits || face.fitsAt(s);
                const QByteArray where = QByteArray::number(perPoint) + " px/pt, start "
                                         + QByteArray::number(start);
                QVERIFY2(result.has_value() == anyFits, where.constData());
                if (result)
                    QVERIFY2(face.fitsAt(*result), where.constData());
                std::vector<double> once = face.measured;
                std::sort(once.begin(), once.end());
                QVERIFY2(std::adjacent_find(once.begin(), once.end()) == once.end(),
                         where.constData());
            }
        }
    }
}

// The prompt only has to end in time: every size small enough fits, and the largest of
// them is the one wanted.
void FaceSizeSearchTest::withoutAPredictionTheLargestFittingSizeWins()
{
    std::vector<double> measured;
    const auto prompt = [&measured](double points) {
        measured.push_back(points);
        const bool fits = std::round(points * 11.0) <= 85; // 8 pt is 88 pixels, 7.5 pt 83
        return FaceSizeSearch::Measurement{fits ? Verdict::Fits : Verdict::TooWide, std::nullopt};
    };
    QCOMPARE(FaceSizeSearch::find(Sizes, prompt), std::optional<double>(7.5));
    QCOMPARE(QList<double>(measured.begin(), measured.end()), (QList<double>{8.25, 8.0, 7.5}));
}

} // namespace mrk

QTEST_MAIN(mrk::FaceSizeSearchTest)
#include "FaceSizeSearchTest.moc"
