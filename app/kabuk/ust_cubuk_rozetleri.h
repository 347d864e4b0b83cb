#pragma once

#include "app/kabuk/ust_cubuk_ozeti.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvix {

class Kapsayici;

// A number written the Turkish way with exactly that many decimals: 1234567.891 → "1.234.567,89".
// The sign comes from the value before rounding (-0.001 → "-0,00").
QString ustCubukSayi(double x, int ondalik = 2);
// A date or date-time text as day.month.year ("2025-03-07" → "07.03.2025"); text that does not
// read as a date comes back unchanged.
QString ustCubukGun(const QString &metin);

// The central bank's rates in the top bar: one cell per rate (code, selling rate, change).
// Takes no space without a summary or without rates.
class KurRozeti : public QWidget {
    Q_OBJECT
public:
    explicit KurRozeti(Kapsayici &kapsayici, QWidget *ust = nullptr);
    explicit KurRozeti(UstCubukOzetiNotifier &ozet, QWidget *ust = nullptr);

    // The tooltip: the bulletin line, one line per rate, and the comparison line.
    static QString ipucu(const UstCubukOzeti &ozet);
    static QString ipucu(const UstCubukOzeti &ozet, const QDateTime &simdi);

    // The badge's width with its first 1, 2, … cells; empty without rates. The size hint is the
    // last. Given less, the badge shows the whole cells that fit and leaves the rest out, never
    // half a cell.
    QList<int> genislikler() const;
    // How many cells the current width shows.
    int gosterilenHucre() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void guncelle();

    UstCubukOzetiNotifier &ozet_;
    // The widths measure every rate's texts, and the top bar's layout asks for them many times
    // a pass: kept with the rates and the font they were measured for.
    struct Olcum {
        std::optional<QList<UstKur>> kurlar;
        QFont yazi;
        QList<int> genislikler;
    };
    mutable std::optional<Olcum> olcum_;
};

// The invoice-approval button of the top bar with the count of invoices awaiting approval.
// A tap reads the summary again and opens "/fatura-onaylarim".
class FaturaOnayDugmesi : public UzerindeDugmesi {
    Q_OBJECT
public:
    explicit FaturaOnayDugmesi(Kapsayici &kapsayici, QWidget *ust = nullptr);

    int sayi() const { return sayi_; }
    // "99+" above 99, empty when there is nothing to show.
    QString rozetMetni() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void guncelle();

    Kapsayici &kapsayici_;
    UstCubukOzetiNotifier &ozet_;
    int sayi_ = 0;
};

} // namespace tarvix
