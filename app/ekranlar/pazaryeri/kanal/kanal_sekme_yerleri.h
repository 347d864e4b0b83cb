#pragma once

// The view pieces every channel tab is built of, so the tabs differ only in what they show:
// the tab's column (the thin reload line's room, an optional band under it, "Yükleniyor…" while
// the first read runs, the failure card whose "Yeniden dene" reads again, and the content), the
// filter card's inside with its search field, and a bare column for cards.

#include "app/kit/dpx_onay.h"
#include "app/kit/ikon.h"

#include <QFont>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QStringView>

#include <qcoro/qcorotask.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxBos;
class DpxDugme;
struct DpxDugmeAyari;
class DpxGirdi;
class KanalSekmeDenetleyici;
struct KanalYazimSonucu;

struct KanalIlkYerler {
    QLabel *yukleniyor;
    DpxBos *hata;
};

// Both are made for sekme and added to its column dizi, in this order.
KanalIlkYerler kanalIlkYerler(QWidget *sekme, QVBoxLayout *dizi, std::function<void()> yenidenDene);

// A tab's column and what stands in it, top to bottom.
struct KanalSekmeIskeleti {
    QVBoxLayout *dizi = nullptr;
    // Keeps its 2 px while no reload runs, so nothing moves when the line comes.
    QWidget *ilerleme = nullptr;
    QLabel *yukleniyor = nullptr;
    DpxBos *hata = nullptr;
    // The tab's own widgets go into ic; a stretch stands under the content.
    QWidget *icerik = nullptr;
    QVBoxLayout *ic = nullptr;

    // The first places or the content for what the controller holds; false while there is no
    // content to draw.
    bool ayarla(bool veriVar, const std::optional<QString> &hataMetni) const;
};

// Lays sekme out as a channel tab; bant (may be null) stands under the reload line. altBosluk
// false: no stretch under the content, which then takes the height the tab has.
KanalSekmeIskeleti kanalSekmeIskeleti(QWidget *sekme, QWidget *bant, std::function<void()> yenidenDene,
                                      bool altBosluk = true);

// The reload line (ilerleme) blue while a read runs over shown data, else bare.
void kanalIlerlemeAyarla(QWidget *cizgi, bool okunuyor);

// A tool row's button named ad (the tab's tests and styles find it by that name).
DpxDugme *kanalAdliDugme(DpxDugmeAyari ayar, const QString &ad, QWidget *ust = nullptr);
// The tool row's "Yenile", named ad: reads the tab's list again.
DpxDugme *kanalYenileDugmesi(KanalSekmeDenetleyici *d, const QString &ad, QWidget *ust = nullptr);
// The tool row's sync button ("İadeleri Senkronla", …), named ad, with its two-arrows icon.
DpxDugme *kanalSenkronDugmesi(const QString &etiket, const QString &ad, std::function<void()> eylem,
                              QWidget *ust = nullptr);

// The red line that says shown data may be old, and its setting: shown only over data and with
// the failure of the last read.
QLabel *kanalEskiBandi(QWidget *sekme);
void kanalEskiAyarla(QLabel *bant, bool veriVar, const std::optional<QString> &hataMetni);

// The inside of a tab's filter card (its margins and spacing) and its column; the caller wraps it
// in its card.
struct KanalFiltreKarti {
    QWidget *ic;
    QVBoxLayout *duzen;
};
KanalFiltreKarti kanalFiltreKarti();

// The tab's search field: each change goes to degisti (the controller's search pause waits).
DpxGirdi *kanalArama(const QString &ipucu, const QString &ad, int genislik,
                     std::function<void(const QString &)> degisti, QWidget *ust = nullptr);

// The filter card's tool row: the search field first; the tab adds its buttons.
QHBoxLayout *kanalAracSatiri(const QString &ipucu, const QString &ad, int genislik,
                             std::function<void(const QString &)> degisti);

// The tab's lock is taken before the question and given back once it is answered, so the write
// the caller starts synchronously after a true has nothing in between; false when the lock was
// taken, the user said no, or the tab is gone. sor false: no question.
QCoro::Task<bool> kanalKilitliOnay(QPointer<QWidget> ekran, QPointer<KanalSekmeDenetleyici> d, bool sor,
                                   QString baslik, QString dugme, DpxOnayAyari ayar);

// A write's outcome as the user sees it: a toast, the refusal under the action's title, or "Sonuç
// belirsiz"; none, nothing. bosMetin stands for a refusal or open outcome that brought no text.
QCoro::Task<> kanalSonucuGoster(QPointer<QWidget> ekran, std::optional<KanalYazimSonucu> s, QString baslik,
                                QString bosMetin = {});

// A widget with a bare column of the given spacing, for a tab's cards or its open writes.
QWidget *kanalSutun(QWidget *ust, QVBoxLayout *&duzen, int aralik);

// A tab's list in its content, added in this order: the empty state, the column of cards, and
// under it the column of open writes, so nothing above them moves.
struct KanalListeYerleri {
    DpxBos *bos;
    QWidget *liste;
    QVBoxLayout *listeDuzeni;
    QWidget *acik;
    QVBoxLayout *acikDuzeni;
};
KanalListeYerleri kanalListeYerleri(const KanalSekmeIskeleti &iskelet, Ikon bosSimge,
                                    const QString &bosMetin);

// A card of an open write under the list, added to duzen: its amber text, "Aynısını gönder" and
// "İşlendi say" (named ad + "-acik-gonder-" / "-acik-islendi-" + anahtar).
struct KanalAcikSatir {
    DpxDugme *ayni, *islendi;
};
KanalAcikSatir kanalAcikSatir(QWidget *ust, QVBoxLayout *duzen, const QString &metin, const QString &ad,
                              const QString &anahtar, std::function<void()> ayni,
                              std::function<void()> islendi);
// The name an open write is shown under, by the end of its path (the first ending that fits), or
// the path itself.
QString kanalYazimAdi(const QString &yol, std::initializer_list<std::pair<QStringView, QString>> adlar);

// A wrapping label of the tabs' texts.
QLabel *kanalYazi(const QString &metin, int piksel, QRgb renk, QWidget *ust,
                  QFont::Weight agirlik = QFont::Normal);

} // namespace tarvix
