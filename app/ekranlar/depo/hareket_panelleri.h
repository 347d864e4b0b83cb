#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
template <class T> class DpxSecici;

// A date field of the movement filter: the date as day.month.year or the placeholder, a clear
// button while a date is set, and a date picker on a click.
class TarihAlani : public QWidget {
    Q_OBJECT
public:
    TarihAlani(const QString &etiket, std::function<void(const QString &)> degisti, QWidget *ust = nullptr);
    void degerAyarla(const QString &deger);
    const QString &deger() const { return deger_; }
    QSize sizeHint() const override { return {148, 38}; }

    // "2025-03-05" of 5 March 2025.
    static QString yaz(const QDate &gun);
    // "05.03.2025" of "2025-03-05"; a text that is not three parts joined by "-" as it is.
    static QString goster(const QString &deger);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    QCoro::Task<> sec();

    QString etiket_;
    QString deger_;
    std::function<void(const QString &)> degisti_;
    QWidget *temizle_;
};

// The filter card: search, warehouse, type, source, the two dates, "Temizle" while a filter is
// on, and the row count. Every choice hands a copy of the query (page 1) to the filter action.
class HareketFiltreleri : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const HareketSorgusu &)> filtrele;
        std::function<void()> temizle;
    };
    HareketFiltreleri(DpxGirdi *arama, Eylemler eylemler, QWidget *ust = nullptr);
    void ayarla(const HareketSorgusu &sorgu, const HareketSecenekleri *secenekler, qint64 toplam);

    static QList<std::pair<QString, QString>> tipler(); // key, label; the empty key first

    DpxSecici<qint64> *depo() const { return depo_; }
    DpxSecici<QString> *tip() const { return tip_; }
    DpxSecici<QString> *kaynak() const { return kaynak_; }
    TarihAlani *tarih1() const { return tarih1_; }
    TarihAlani *tarih2() const { return tarih2_; }
    DpxDugme *temizleDugmesi() const { return temizle_; }
    QLabel *sayim() const { return sayim_; }

private:
    Eylemler eylemler_;
    HareketSorgusu sorgu_;
    DpxSecici<qint64> *depo_;
    DpxSecici<QString> *tip_;
    DpxSecici<QString> *kaynak_;
    TarihAlani *tarih1_;
    TarihAlani *tarih2_;
    DpxDugme *temizle_;
    QLabel *sayim_;
};

// The cells of one movement row, in the table's column order.
DpxSatir hareketSatiri(const DepoHareketi &h);
// The warehouse cell: source → target for a transfer, else the first warehouse name.
DpxHucre depoHucresi(const DepoHareketi &h);
// "10 → 0" of the balances, "—" without a balance before.
QString onceSonraMetni(const DepoHareketi &h);

// The table card: the list card of the kit (the first load's busy bar, the failure with "Tekrar
// dene", the empty state, or the table with its pager) with the movement columns.
class HareketTabloKarti : public DpxListeKarti {
    Q_OBJECT
public:
    explicit HareketTabloKarti(QWidget *ust = nullptr);
    // The state and, while rows show, the page's rows.
    void goster(Gorunum gorunum, const HareketListesi *liste);

    // The pager's text and its arrows while they lead somewhere, for tests: "Sayfa 1 / 2".
    QString sayfaMetni() const;
    DpxDugme *onceki() const;
    DpxDugme *sonraki() const;
};

} // namespace tarvix
