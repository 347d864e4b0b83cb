#pragma once

#include "app/ekranlar/depo/islem_kimligi.h"
#include "app/ekranlar/depo/zimmet/zimmet_saglayicilar.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/kit/dpx_onay.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

// The asset screen without a window, on the paged list over the session's family: the query
// (view, status, search, open holder, page), its page and the last page received (kept on screen
// while a newer one loads or after a reload failed), the 320 ms search pause, the whole-holder
// return, and the three dialogs, after whose success the page is read again. The route only seeds
// the query; it is never written back.
class ZimmetDenetleyici : public SayfaliListe<ZimmetSorgusu, ZimmetSayfasi> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{320};

    // What the screen asks of its window; tests fill them.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<void(const QString &mesaj)> bildirim;
        std::function<QCoro::Task<bool>(QString baslik, QString onay, DpxOnayAyari ayar)> onay;
        // Each gives true when it wrote something.
        std::function<QCoro::Task<bool>(QList<IdAd>, QList<Personel>)> yeniZimmet;
        std::function<QCoro::Task<bool>(QList<IdAd>, ZimmetSatiri)> iadeAl;
        std::function<QCoro::Task<bool>()> iadeBarkod;
    };

    ZimmetDenetleyici(Kapsayici &oturum, ZimmetSorgusu sorgu, Sorular sorular, QObject *ust = nullptr);
    ~ZimmetDenetleyici() override;

    bool yazabilir() const { return sonSayfa() && sonSayfa()->yazabilir; }
    // Grows with every page received and every query change: a view draws again only then.
    int surum() const { return surum_; }
    // 0 the person detail, 1 the people view, 2 the record view.
    int panel() const;

    // A query different from the current one is read.
    void sorguyaGec(const ZimmetSorgusu &sorgu);
    void kisiAc(const QString &anahtar);
    void listeyeDon();
    QCoro::Task<> kisiIade(QString anahtar, QString ad, qint64 kalem);
    QCoro::Task<> yeniZimmet();
    QCoro::Task<> iadeAl(ZimmetSatiri satir);
    QCoro::Task<> iadeAlBarkod();

protected:
    ZimmetSorgusu aramayla(const ZimmetSorgusu &s, const QString &metin) const override {
        return s.kopya({.q = metin, .page = 0});
    }
    void sayfaGeldi() override { ++surum_; }

private:
    Kapsayici &oturum_;
    Sorular sorular_;
    int surum_ = 0;
    DepoIslemKimligi iadeKimligi_; // a holder's whole return
};

} // namespace tarvix
