#pragma once

#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/core/oto_baslat.h"
#include "app/kabuk/tepsi_bilgisi.h"
#include "app/kabuk/tepsi_menusu.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;
class PencereYonetimi;
class TepsiSimgesi;
class YerelAyar;

// What the tray controller works with; the program's come from its container (Tepsi::olustur),
// tests give their own.
struct TepsiOrtami {
    std::unique_ptr<TepsiSimgesi> simge;
    std::function<PencereYonetimi *()> pencere;
    YerelAyar *ayar = nullptr;
    OtoBaslat oto;
    std::function<AuthStatus()> oturumDurumu;
    std::function<bool()> zorunluGuncelleme;
    std::function<QCoro::Task<ElleDenetimSonucu>()> elleDenetle;
    // A plain information card of the tray; whether it was shown.
    std::function<QCoro::Task<bool>(QString baslik, QString govde)> bilgiKarti;
};

// Keeps the program in the desktop's tray: the icon with its tooltip and context menu, the menu's
// actions, and closing the main window to the tray so that reminders and alerts go on while it is
// hidden. One per process (tepsiProvider), started once after the user interface runs. The main
// shell feeds it snapshots of the signed-in user; it never polls anything itself. Without a tray
// on the desktop it stays not ready and closing the window quits. Log lines go out under
// "[tepsi] ".
class Tepsi : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBekleme{300};

    static std::unique_ptr<Tepsi> olustur(Kapsayici &kapsayici);
    explicit Tepsi(TepsiOrtami ortam, QObject *ust = nullptr);
    ~Tepsi() override;

    // Puts the icon into the tray and takes over the window's closing. Only the first call counts.
    void baslat();
    // A new snapshot; shown 300 ms after the last of a burst.
    void guncelle(TepsiBilgisi bilgi);
    // The session the shares' rows act in (the main shell's tray feeder): while none is given, or
    // once it has gone, those rows do nothing.
    void oturumAta(QObject *oturum);
    // Another screen switched autostart and reports the resulting state: shown at once.
    void otoBaslatDegisti(bool acik);
    // Quits the program: the icon goes, the window is destroyed and the process ends with it.
    // Final: nothing is applied after it.
    void cik();

    // The sign-in state changed: a signed-out user must see the window, hidden or not.
    void oturumDurumuDegisti(AuthStatus durum);
    // The update gate's mandatory flag changed: a mandatory update must be seen.
    void zorunluDegisti(bool zorunlu);

    bool hazir() const { return hazir_; }

    bool cikiliyor() const { return cikiliyor_; }
    bool otoBaslatAcik() const { return otoBaslat_; }
    const TepsiBilgisi &bilgi() const { return bilgi_; }

Q_SIGNALS:
    // The tray's own row changed autostart: the state read back.
    void otoBaslatYazildi(bool acik);

private:
    using Eylem = std::function<QCoro::Task<>()>;

    void uygula();
    void eylemleriKur(const QList<TepsiOgesi> &ogeler);
    void ogeSecildi(const QString &anahtar);
    void kapatIstendi();
    void gizliyseGoster();
    void oneGetir();
    void logla(const QString &metin) const;

    QCoro::Task<> eylemCalistir(QString anahtar, Eylem eylem);
    QCoro::Task<> katkiEylemi(TepsiKatkisi::Eylem eylem, QString anahtar);
    QCoro::Task<> arkaPlanDegistir();
    QCoro::Task<> otoBaslatDegistir();
    QCoro::Task<> guncellemeDenetle();
    QCoro::Task<> ipucunuGoster();

    TepsiOrtami o_;
    QPointer<QObject> oturum_;
    bool baslatildi_ = false;
    bool hazir_ = false;
    bool cikiliyor_ = false;
    bool otoBaslat_ = false;
    bool zorunlu_ = false;
    TepsiBilgisi bilgi_;
    QString sonIpucu_;
    QString sonIkon_;
    QString sonImza_;
    QTimer bekleme_;
    QHash<QString, Eylem> eylemler_;
};

Tepsi &tepsiProvider(Kapsayici &kapsayici);
// Starts the process's tray once the user interface runs, and lets it follow the sign-in state
// and the update gate's mandatory flag.
void tepsiyiBaslat(Kapsayici &kapsayici);

} // namespace tarvix
