#pragma once

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QMenu;

namespace tarvix {

class DpxDugme;
class DpxTablo;

// One entry of the row menu.
struct CariMenuGirdisi {
    enum class Tur { oge, ayirici, baslik };
    Tur tur = Tur::oge;
    QString anahtar{}; // the action key of an entry
    QString etiket{};
    Ikon ikon{};
    bool secili = false;
    bool tehlike = false;
};

// The row menu of an account for these rights, in order.
QList<CariMenuGirdisi> cariSatirMenusu(const CariSatiri &satir, const CariYetki &yetki);
// Puts the entries into a popup menu; each chosen entry carries its key as data.
void cariMenuyuDoldur(QMenu *menu, const QList<CariMenuGirdisi> &girdiler);

// The "mailto" address of an e-mail address; the address is the path, so "?" and "&" stay
// part of it and add no header.
QUrl cariEpostaAdresi(const QString &eposta);

// The list's columns: key, caption, whether the user may hide it and whether, fixed, it gives
// its room down to what the page's cells in it need while the name and the contact are drawn
// shortened (DpxSutun::verirEnAz).
struct CariListeSutunu {
    QString anahtar;
    QString baslik;
    DpxSutun sutun;
    bool gizlenebilir = false;
    bool payVerir = false;
};
const QList<CariListeSutunu> &cariListeSutunlari();
// The columns shown with these keys hidden; unknown keys change nothing.
QList<CariListeSutunu> cariGorunenSutunlar(const QSet<QString> &gizli);

// The header box's state for the selection and the page.
Qt::CheckState cariTumunuSecDurumu(const QList<CariSatiri> &satirlar, const QSet<qint64> &secim);

// One page of accounts on the kit's table: every cell is drawn, no widget per row.
class CariListeTablosu : public QWidget {
    Q_OBJECT
public:
    // In a 1100 px window the list then does not scroll sideways, its row buttons in view.
    static constexpr int kEnAzGenislik = int(kDpxDarPencereTabloGenisligi);

    struct Geri {
        std::function<void(qint64, bool)> satirSec;
        std::function<void(bool)> tumunuSec;
        std::function<void(const QString &)> kolonDegistir;
        std::function<void(const CariSatiri &, const QString &)> eylem;
    };

    CariListeTablosu(Geri geri, QWidget *ust = nullptr);

    void ayarla(QList<CariSatiri> satirlar, QSet<qint64> secim, QSet<QString> gizli, qint64 mesgul,
                CariYetki yetki);

    DpxTablo *tablo() const { return tablo_; }
    DpxDugme *tumunuSecKutusu() const { return tumu_; }
    DpxDugme *kolonDugmesi() const { return kolon_; }
    const QList<CariListeSutunu> &sutunlar() const { return sutunlar_; }
    // The menu a row's ellipsis would open; the caller owns it.
    QMenu *satirMenusuKur(int satir, QWidget *ust) const;
    QMenu *kolonMenusuKur(QWidget *ust) const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    DpxSatir satirKur(const CariSatiri &s) const;
    void baslikParcalariniYerlestir();
    void menuAc(QMenu *menu);

    Geri geri_;
    DpxTablo *tablo_;
    DpxDugme *tumu_;
    DpxDugme *kolon_;
    QList<CariSatiri> satirlar_;
    QSet<qint64> secim_;
    QSet<QString> gizli_;
    qint64 mesgul_ = 0;
    CariYetki yetki_;
    QList<CariListeSutunu> sutunlar_;
    QList<qreal> olculenler_; // what the shown page's cells need, column by column
};

} // namespace tarvix
