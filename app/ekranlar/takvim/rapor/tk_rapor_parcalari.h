#pragma once

// The widgets the calendar's report tabs are made of over the kit: the filter bar with its
// labelled fields, the choice and date filters, the card's header with the count and the page
// size, the pager's settings and the tile grid.

#include "app/kit/dpx_sayfalama.h"
#include "app/kit/ikon.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

class QLabel;
class QGridLayout;
class QHBoxLayout;
class QTimer;

namespace tarvix {

class DpxDugme;
class DpxSeciciTaban;
class DpxMiniSecimTaban;
class SarmaliDuzen;
struct DpxTarihSorusu;

// A filter with its caption above it, at a fixed width.
class TkSuzgecAlani : public QWidget {
    Q_OBJECT
public:
    TkSuzgecAlani(const QString &etiket, int genislik, QWidget *alan, QWidget *ust = nullptr);
};

// The filters in a wrapping row, and "Temizle" after them only while a filter differs from its
// default.
class TkSuzgecCubugu : public QWidget {
    Q_OBJECT
public:
    TkSuzgecCubugu(QList<QWidget *> alanlar, std::function<void()> temizle, QWidget *ust = nullptr);
    void varsayilanDisiAyarla(bool farkli);
    DpxDugme *temizleDugmesi() const { return temizle_; }

private:
    DpxDugme *temizle_;
};

// A choice filter: "Tümü" (the empty value) first, then the options; a choice reports its value.
class TkSecimSuzgeci : public TkSuzgecAlani {
    Q_OBJECT
public:
    using Secenekler = QList<std::pair<QString, QString>>;
    TkSecimSuzgeci(const QString &etiket, const QString &deger, const Secenekler &secenekler,
                   std::function<void(const QString &)> degisti, int genislik, QWidget *ust = nullptr);
    void degerAyarla(const QString &deger);
    // Other options (after "Tümü"), with the value shown.
    void seceneklerAyarla(const Secenekler &secenekler, const QString &deger);
    DpxSeciciTaban *secici() const;

private:
    class Secici;
    Secici *secici_;
};

// A date filter: the day as dd.MM.yyyy (or "gg.aa.yyyy" in pale grey), a clear button while set,
// and the program's date picker on a click within the pair's limits.
class TkTarihSecici : public TkSuzgecAlani {
    Q_OBJECT
public:
    using Soru = std::function<QCoro::Task<std::optional<QDate>>(QWidget *, DpxTarihSorusu)>;

    TkTarihSecici(const QString &etiket, int genislik, std::function<void(std::optional<QDate>)> degisti,
                  QWidget *ust = nullptr);
    void ayarla(std::optional<QDate> deger, std::optional<QDate> enAz, std::optional<QDate> enFazla);
    std::optional<QDate> deger() const { return deger_; }
    // What the picker is handed: first the earliest or 1 January 2000, last the latest or
    // 31 December five years on (never before the first), the value or today moved into them.
    static DpxTarihSorusu soru(const QString &etiket, std::optional<QDate> deger, std::optional<QDate> enAz,
                               std::optional<QDate> enFazla, const QDate &bugun);
    // Tests put their own picker in.
    static void soruAyarla(Soru soru);
    QWidget *kutu() const { return kutu_; }
    DpxDugme *temizleDugmesi() const { return temizle_; }
    // Opens the picker as a click on the box does.
    void sec();

private:
    static QCoro::Task<> secIc(QPointer<TkTarihSecici> ben);

    QString etiket_;
    QWidget *kutu_;
    QLabel *metin_;
    DpxDugme *temizle_;
    std::optional<QDate> deger_, enAz_, enFazla_;
    std::function<void(std::optional<QDate>)> degisti_;
    bool aciyor_ = false;
};

// The card's header: the icon in the accent, the title and the subtitle; at the right the extra
// items, "<total> kayıt" (or "yükleniyor…") and the page size of 25, 50 or 100.
class TkRaporBasligi : public QWidget {
    Q_OBJECT
public:
    TkRaporBasligi(Ikon simge, quint32 renk, const QString &baslik, const QString &altBaslik,
                   std::function<void(int)> boyutDegisti, QWidget *ust = nullptr);
    void ayarla(std::optional<qint64> toplam, int boyut);
    // Extra items before the count (a view choice), 12 px apart.
    void ekleriKoy(const QList<QWidget *> &ekler);
    QLabel *sayim() const { return sayim_; }
    DpxMiniSecimTaban *sayfaBoyu() const;

private:
    class Boyu;
    QHBoxLayout *duzen_;
    QLabel *sayim_;
    Boyu *boyu_;
};

// The calendar's words over a page still shown after its reload failed.
QString tkYenilemeHatasi(std::exception_ptr hata);

// The pager of a report page: its range text and the window of page numbers around the page.
void tkSayfalamaUygula(DpxSayfalama::Ayar &ayar, qint64 sayfa, qint64 sayfaBasina, qint64 toplam);

// Tiles of equal width: as many columns of at least enAz px (12 px apart) as fit, at most the
// number of tiles.
class TkIzgara : public QWidget {
    Q_OBJECT
public:
    TkIzgara(int enAz, QList<QWidget *> karolar, QWidget *ust = nullptr);
    static int sutunSayisi(int genislik, int enAz, int karoSayisi);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir(int genislik);
    int enAz_;
    QList<QWidget *> karolar_;
};

} // namespace tarvix

namespace tarvix {

class DpxGirdi;

// The search field of a report's filter bar ("Ara", 220 px): the trimmed text reported once the
// list frame's pause has passed since the last change that altered it; a change back to the text
// last reported cancels what waits. Removed, it reports nothing more.
class TkAramaKutusu : public TkSuzgecAlani {
    Q_OBJECT
public:
    TkAramaKutusu(const QString &ipucu, std::function<void(const QString &)> ara,
                  const QString &aciklama = {}, QWidget *ust = nullptr);
    DpxGirdi *girdi() const { return girdi_; }
    QTimer *bekleme() const { return bekleme_; }
    // "Temizle" of the filter bar: an ordinary change, reported after the pause.
    void temizle();

private:
    void degisti(const QString &metin);

    DpxGirdi *girdi_;
    QTimer *bekleme_;
    QString sonAranan_;
    std::function<void(const QString &)> ara_;
};

} // namespace tarvix
