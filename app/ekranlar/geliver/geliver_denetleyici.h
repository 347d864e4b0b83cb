#pragma once

// What the Geliver shipments screen holds besides its widgets, on the paged list's whole-list
// mode: the query (the route only seeds it), the summary and the page loaded together, the newest
// load winning, the list's 350 ms search pause, the 60 s refresh while shown and idle, the manual
// synchronisation under the list's action lock, the selection and the rights. Testable without a
// window.

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_hata.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QTimer;

namespace tarvix {

class GeliverIstemci;
class Kapsayici;

// One load of the screen: the summary and the query's page, read side by side.
struct GlListeYuklemesi {
    std::optional<GlOzet> ozet;
    std::optional<GlSayfa> sayfa;
};

class GeliverDenetleyici : public SayfaliListe<GlSorgu, GlListeYuklemesi, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 350;
    static constexpr int kTazelemeMs = 60000;

    GeliverDenetleyici(Kapsayici &oturum, GlSorgu sorgu, QObject *ust = nullptr);
    GeliverDenetleyici(GeliverIstemci &istemci, GlOturumYetkisi oturum, GlSorgu sorgu,
                       QObject *ust = nullptr);

    // The last load's: kept under a failing one and while the next loads.
    const std::optional<GlOzet> &ozet() const;
    const std::optional<GlSayfa> &sayfa() const;
    // A failed load's error to show (a silent refresh's failure over a page is bayat instead).
    const std::optional<GlHata> &gosterilenHata() const { return hata_; }
    bool bayat() const { return bayat_; }
    // The synchronisation holds the list's action lock.
    bool senkronda() const { return mesgul(); }
    int yuklemeSayisi() const { return yuklemeSayisi_; }
    const GlOturumYetkisi &oturum() const { return oturum_; }
    // The summary's rights once it is in; before, the session's (which never hold buying).
    GlYetki yetki() const { return ozet() ? ozet()->yetki : oturum_.yetki; }
    bool bagli() const { return ozet() && ozet()->kurulu; }
    // The page's counts when it has any, else the summary's.
    QMap<QString, qint64> sayilar() const;
    qint64 tumu() const;
    qint64 acikTaslak() const;
    const QString &seciliId() const { return seciliId_; }
    const GlSatir *satir(const QString &id) const;

    // The current query now; sessiz: a refresh whose failure over a page only marks it stale.
    QCoro::Task<> listeyiOku(bool sessiz = false);
    // A new query loads unless it equals the current one; the page shown stays until it comes.
    void sorguyuDegistir(const GlSorgu &yeni);
    // The search box's Enter: its text at once. (Every change of the box goes to aramaDegisti,
    // the list's pause.)
    void aramaUygula(const QString &metin) override;
    void durumUygula(const QString &metin);
    void temizle();
    void grupSec(const QString &grup);
    void sayfayaGit(int sayfa);
    void satirSec(const QString &id);
    QCoro::Task<> senkronize();
    // The screen shows or hides: the refresh runs only while shown.
    void gorunurAyarla(bool gorunur);
    // One refresh tick (the timer's; tests call it by hand).
    void tazelemeTiki();

    QTimer *tazelemeZamanlayici() const { return tazeleme_; }

Q_SIGNALS:
    void bildirim(const QString &baslik, const QString &alt, bool hata);

protected:
    void ilkSayfaGeldi() override;
    void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) override;

private:
    QCoro::Task<> sorguyuOku(GlSorgu sorgu, bool sessiz);

    GeliverIstemci *istemci_;
    GlOturumYetkisi oturum_;
    std::optional<GlHata> hata_;
    bool bayat_ = false;
    // The mode of the latest load, the one whose answer counts.
    bool sessiz_ = false;
    int yuklemeSayisi_ = 0;
    QString seciliId_;
    QTimer *tazeleme_;
};

} // namespace tarvix
