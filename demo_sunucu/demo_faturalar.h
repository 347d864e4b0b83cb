#pragma once

// The invoices as the stand-in's reports read them (moduller/muhasebe), put in place by the
// invoice module (DemoSunucu::faturalarKoy): one summary per invoice, read from the same document
// its lists serve, so a report's totals agree with the invoice lists of the same period. Other
// modules issue their sales invoices through it too (a marketplace order's), so those list among
// the outgoing invoices.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_satislar.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

    // The outgoing and the incoming invoices in lira dated from bas to bit, both included, the
    // cancelled and rejected left out: what the two lists of that period total.
    struct Donem {
        DemoToplam giden, gelen;
    };
    virtual Donem donem(const QDate &bas, const QDate &bit) {
        (void)bas;
        (void)bit;
        return {};
    }
    // The outgoing invoices dated from bas to bit that the reports count, by their gross amount:
    // every summary whose kapsamDisi is empty, so a cancelled, refused, faulty ("Hatalı"), not yet
    // issued or foreign-currency invoice is left out here exactly as the reports leave it out.
    DemoToplam kesilenler(const QDate &bas, const QDate &bit) const {
        DemoToplam t;
        for (const DemoFaturaOzeti &f : ozetler())
            if (f.giden && f.kapsamDisi.isEmpty() && f.tarih >= bas && f.tarih <= bit) {
                t.tutar += f.brut;
                ++t.adet;
            }
        return t;
    }
    // The incoming invoices that wait for an approval: how many the user may decide on now (as
    // the approval box counts them for that user), and the newest of all by number, at most enFazla.
    struct Onaylar {
        qint64 karar = 0;
        QStringList sonNolar;
    };
    virtual Onaylar onaylar(const DemoIstek &istek, int enFazla) {
        (void)istek;
        (void)enFazla;
        return {};
    }

    // A sales invoice another module has the server issue: the buyer, the lines (unit prices
    // without VAT) and where it came from.
    struct SatisFaturasi {
        struct Kalem {
            QString ad;
            double miktar = 1, birimFiyat = 0, kdvOrani = 20;
        };
        QString vkn, unvan, il, ilce, adres, kaynak, siparisNo;
        QList<Kalem> kalemler;
    };
    struct KesilenFatura {
        qint64 id = 0;
        QString no, belgeTipi;
    };
    // Issues it at once as an outgoing invoice; none when the invoices keep no list to put it in.
    virtual std::optional<KesilenFatura> satisFaturasiKes(const SatisFaturasi &fatura) {
        (void)fatura;
        return std::nullopt;
    }
};

} // namespace tarvix::demo
