#pragma once

// What the Geliver shipments screen holds besides its widgets: the query (the route only seeds
// it), the summary and the page loaded together, the newest load winning, the 350 ms search
// pause, the 60 s refresh while shown and idle, the manual synchronisation, the selection and
// the rights. Testable without a window.

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_hata.h"
#include "app/ekranlar/geliver/gl_sorgu.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QTimer;

namespace tarvix {

class GeliverIstemci;
class Kapsayici;

class GeliverDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 350;
    static constexpr int kTazelemeMs = 60000;

    GeliverDenetleyici(Kapsayici &oturum, GlSorgu sorgu, QObject *ust = nullptr);
    GeliverDenetleyici(GeliverIstemci &istemci, GlOturumYetkisi oturum, GlSorgu sorgu,
                       QObject *ust = nullptr);

    const GlSorgu &sorgu() const { return sorgu_; }
    const std::optional<GlOzet> &ozet() const { return ozet_; }
    const std::optional<GlSayfa> &sayfa() const { return sayfa_; }
    const std::optional<GlHata> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool bayat() const { return bayat_; }
    bool senkronda() const { return senkronda_; }
    int yuklemeSayisi() const { return yuklemeSayisi_; }
    const GlOturumYetkisi &oturum() const { return oturum_; }
    // The summary's rights once it is in; before, the session's (which never hold buying).
    GlYetki yetki() const { return ozet_ ? ozet_->yetki : oturum_.yetki; }
    bool bagli() const { return ozet_ && ozet_->kurulu; }
    // The page's counts when it has any, else the summary's.
    QMap<QString, qint64> sayilar() const;
    qint64 tumu() const;
    qint64 acikTaslak() const;
    const QString &seciliId() const { return seciliId_; }
    const GlSatir *satir(const QString &id) const;

    QCoro::Task<> yukle(bool sessiz = false);
    // A new query loads unless it equals the current one.
    void sorguyuDegistir(const GlSorgu &yeni);
    // Every change of the search box: after the pause the text is the search, unless it is the
    // current search already.
    void aramaDegisti(const QString &metin);
    void aramaUygula(const QString &metin);
    void durumUygula(const QString &metin);
    void temizle();
    void grupSec(const QString &grup);
    void sayfayaGit(int sayfa);
    void sec(const QString &id);
    QCoro::Task<> senkronize();
    // The screen shows or hides: the refresh runs only while shown.
    void gorunurAyarla(bool gorunur);
    // One refresh tick (the timer's; tests call it by hand).
    void tazelemeTiki();

    QTimer *aramaZamanlayici() const { return arama_; }
    QTimer *tazelemeZamanlayici() const { return tazeleme_; }

Q_SIGNALS:
    void degisti();
    void bildirim(const QString &baslik, const QString &alt, bool hata);

private:
    GeliverIstemci *istemci_;
    GlOturumYetkisi oturum_;
    GlSorgu sorgu_;
    std::optional<GlOzet> ozet_;
    std::optional<GlSayfa> sayfa_;
    std::optional<GlHata> hata_;
    bool yukleniyor_ = false;
    bool bayat_ = false;
    bool senkronda_ = false;
    quint64 nesil_ = 0;
    int yuklemeSayisi_ = 0;
    QString seciliId_;
    QString bekleyenArama_;
    QTimer *arama_;
    QTimer *tazeleme_;
};

} // namespace tarvix
