#pragma once

#include <QList>
#include <QString>

namespace tarvix::araclar {

// The settings of one net-earnings computation; rates as fractions.
struct NbAyar {
    QString belge = QStringLiteral("fatura");    // "fatura" or "smm" (self-employment receipt)
    double pay = 0;                              // income-tax share, 0 … 0.95 (invoice)
    double stopaj = 0;                           // withholding, 0 … 0.95 (receipt)
    double kdv = 0;                              // VAT, 0 or more
    QString payYontemi = QStringLiteral("brut"); // "brut": within the price; "net": on top of the net
    QString girdi = QStringLiteral("net");       // what the typed amounts are: "net", "fiyat", "toplam"

    // From the typed texts of the tool (percent), clamped as the tool reads them.
    static NbAyar metinlerden(const QString &belge, const QString &girdi, const QString &payYontemi,
                              const QString &kdvMetni, const QString &payMetni, const QString &stopajMetni);
    bool makbuz() const { return belge == QLatin1String("smm"); }
};

// The amounts of one line or of the total, each to the kuruş.
struct NbDokum {
    double fiyat = 0, kdv = 0, toplam = 0, stopaj = 0, tahsil = 0, net = 0, pay = 0;

    NbDokum operator+(const NbDokum &o) const;
    bool operator==(const NbDokum &) const = default;
};

struct NbSonuc {
    QList<NbDokum> satirlar;
    NbDokum toplam;
};

// The service price without VAT that a typed amount stands for.
double nbFiyatBul(const NbAyar &ayar, double tutar);
// The amounts of one service price.
NbDokum nbDokum(const NbAyar &ayar, double fiyat);
// The lines' amounts: the price of the total is worked out once and shared over the lines by
// largest remainders, so the line prices add up to it to the kuruş.
NbSonuc netBrutDagit(const QList<double> &tutarlar, const NbAyar &ayar);

} // namespace tarvix::araclar
