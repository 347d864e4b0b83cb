#pragma once

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QVBoxLayout;

namespace tarvix {

class DjTarihKutusu;
class DpxAlan;
class DpxFormPenceresi;
class Kapsayici;
template <class T, class E> class BelirsizBantBagi;

// The body of a window whose save runs on a write flow of the module's record under the
// uncertain band: the band over the body with its three ways ("Durumu sorgula", "Kaydedildi
// say", "Tekrar dene"), the window busy over a send, and the ending every such window shares.
// A body says how it reads and draws its fields (oku, ciz), which lists show what it saves
// (tazele) and what a settled step means to it (sonucuUygula).
class DjKayitFormu : public QWidget {
    Q_OBJECT
public:
    using Akis = DjKayitAkisi;
    using Bagi = BelirsizBantBagi<DjKayit, DjHata>;
    using Kaydi = FormKaydi<DjKayit, DjHata>;

    ~DjKayitFormu() override;

    // The window the body is in: the band's, the fields' (alanlar_) for their errors, and the
    // leave guard's question while kirli says so.
    void pencereAyarla(DpxFormPenceresi *pencere);
    // Whether the input differs from what the window opened with; a body without a guard says no.
    virtual bool kirli() const;
    bool belirsiz() const;
    Akis &akis() const { return *akis_; }

    QCoro::Task<> durumuSor();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarDene();

protected:
    DjKayitFormu(Kapsayici &oturum, Akis &akis, QWidget *ust);

    // Makes the band first in dikey; empty texts leave the band's own for a read-back that
    // found nothing and one that could not tell.
    void bantKur(QVBoxLayout *dikey, const QString &bulunamadi = {}, const QString &ogrenilemedi = {});
    // The body's column (no margins, 12 between rows) with the band first.
    QVBoxLayout *bantliGovde(const QString &bulunamadi = {});
    // A field the server's field errors name by anahtar.
    DpxAlan *alan(const char *anahtar, DpxAlan *a);
    // The date box of one end of a from–to pair: a click picks the day (aralikGunuSec); when
    // temizlenir, "Temizle" empties it.
    DjTarihKutusu *aralikKutusu(std::optional<QDate> *baslangic, std::optional<QDate> *bitis, bool bitisMi,
                                bool temizlenir);

    virtual void oku() {}
    virtual void ciz() = 0;
    virtual void tazele() = 0;
    virtual void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) = 0;
    // A changed input refused because the earlier save was found stored (nothing went): the lists
    // again, the toast with what was stored and that the change was not sent, and the window
    // closes — the stored record is edited from its list, never created twice.
    virtual void oncekiKaydedildi();

    // Sends govde with the window busy and reads the outcome: settled, through sonucuUygula; an
    // earlier save found stored, oncekiKaydedildi; an earlier save found absent, the band says so
    // and the next save sends the change as a new record; still open, the band says bekleyen
    // (empty: that the change waited for it). ek's "aciklama" names the record in the toast of a
    // save found stored.
    QCoro::Task<> gonder(Json govde, Akis::Gonderim gonderim, Json ek = Json::object(),
                         QString bekleyen = {});
    // The editors' one save of govde on the flow, the window's state busy (the body drawn so)
    // until it answers; the band's own "Durumu sorgula" reads an open outcome back. Shows
    // nothing itself: what it came to is the body's to end (gonder's way, or its own).
    QCoro::Task<Kaydi::Sonuc> kaydiGonder(Json govde, Akis::Gonderim gonderim, Json ek);
    // The shared ending of a settled step: stored, the lists again, the toast (the server's
    // word, else varsayilan, alt under it) and the window closes; still open, the lists show
    // what the server has; refused, its field errors or its text over the body.
    void kayitSonucu(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata,
                     const QString &varsayilan, const QString &alt);
    // What the stored write was (its "aciklama"), for a record found stored whatever the fields
    // show now; empty when the save named none.
    QString kaydedilenAciklama() const;
    // Its two halves: stored (the lists again, the toast, the window closes), and not stored
    // (the band's own text again; true while the outcome stays open, the lists then reread).
    void kaydedildi(const QString &mesaj, const QString &alt);
    bool acikKaldi();
    // A day of a from–to pair, offered within ten years of today and starting from the day set
    // (the end's, else the start's, else today).
    QCoro::Task<> aralikGunuSec(std::optional<QDate> *baslangic, std::optional<QDate> *bitis, bool bitisMi);

    Kapsayici &oturum_;
    Akis *akis_;
    Bagi *bant_ = nullptr;
    DpxFormPenceresi *pencere_ = nullptr;
    // The fields the window marks with the server's field errors, by the server's key.
    QList<std::pair<QString, DpxAlan *>> alanlar_;
};

// What the opener of a record form may set: the leave guard's question in place of the kit's,
// and a hook that sees the body before its window opens (tests drive it from there).
template <class Govde> struct DjKayitFormuAyari {
    std::function<QCoro::Task<bool>()> ayrilmaSorusu{};
    std::function<void(Govde *)> acildi{};
};

} // namespace tarvix
