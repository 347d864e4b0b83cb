#pragma once

// The invoices as the stand-in's reports read them (moduller/muhasebe), put in place by the
// invoice module (DemoSunucu::faturalarKoy): one summary per invoice, read from the same document
// its lists serve, so a report's totals agree with the invoice lists of the same period.
#include <QDate>
#include <QList>
#include <QString>

namespace tarvix::demo {

struct DemoFaturaOzeti {
    qint64 id = 0;
    QDate tarih;
    bool giden = true; // a sales invoice
    // Why the totals leave it out: "iptal", "red", "ic_red", "duzenlenmemis", "hata", "doviz";
    // empty when it counts.
    QString kapsamDisi;
    double matrah = 0;
    double kdv = 0;
    double brut = 0;
    qint64 cariId = 0;
    QString no, unvan, paraBirimi = QStringLiteral("TRY");
    bool odendi = false;
};

class DemoFaturalar {
public:
    virtual ~DemoFaturalar() = default;
    // Every invoice, in the list's order.
    virtual QList<DemoFaturaOzeti> ozetler() const = 0;
};

} // namespace tarvix::demo
