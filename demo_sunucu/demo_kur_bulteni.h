#pragma once

// The central bank's bulletin of the demo company's world: one rate a currency, kind and working
// day, which the top bar, the tools, the warehouse's currency prices and the expenses all read, so
// a rate shown in one place is the rate used in every other. The rates drift slowly with the days
// (the lira weakening by about a quarter a year, a small wave on top); from the last working day
// before the stand-in started the euro stands 3.6 % higher, a move past the warehouse's price
// brake that the top bar shows as the day's change.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix::demo {

struct DemoKur {
    int birim = 1; // the units the rates are for (100 for the yen)
    double dovizAlis = 0, dovizSatis = 0, efektifAlis = 0, efektifSatis = 0;
};

class DemoKurBulteni {
public:
    // sicramaGunu: the working day from which the euro stands higher (an invalid day: never).
    explicit DemoKurBulteni(QDate sicramaGunu = {});

    // The bulletin's day for a day: the bank publishes none at weekends, so Saturday and Sunday
    // take Friday's.
    static QDate bultenGunu(QDate gun);
    // The currencies of the bulletin, in the order it lists them.
    static const QStringList &kodlar();
    // The rates of the bulletin of that day (see bultenGunu); none for a currency it does not
    // carry or an invalid day.
    std::optional<DemoKur> kur(const QString &kod, const QDate &gun) const;
    QDate sicramaGunu() const { return sicrama_; }

private:
    QDate sicrama_;
};

} // namespace tarvix::demo
