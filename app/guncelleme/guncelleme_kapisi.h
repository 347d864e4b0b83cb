#pragma once

#include "app/guncelleme/guncelleme_bilgisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QUrl;

namespace tarvix {

// What every update view reads: the update known now, whether it is mandatory or postponed, and
// how far an installation has come.
struct GuncellemeDurumu {
    GuncellemeBilgisi bilgi;
    bool zorunlu = false;                   // the server demands the update
    bool ertelendi = false;                 // the user postponed the known version
    std::optional<GuncellemeAsamasi> asama; // none while no installation runs
    double oran = 0.0;                      // of the stage, 0.0 to 1.0
    qint64 alinan = 0;                      // bytes received
    qint64 toplam = 0;                      // total bytes, 0 when unknown
    std::optional<QString> hata;            // the last installation failure, for the user
    bool denetleniyor = false;              // a check runs

    bool operator==(const GuncellemeDurumu &) const = default;
};

// servisYok: this build has no update service to ask, so nothing was checked.
enum class ElleDenetimSonucu { guncel, yeniSurum, denetlenemedi, servisYok };

// The update gate (one per process): the state every update view and the tray read, the
// automatic checks (at start, every six hours, and when the window gains focus ten minutes or
// more after the last check began), the manual check, the installation with its progress, and
// the server's demand for an update (426).
class GuncellemeKapisi : public QObject {
    Q_OBJECT
public:
    static constexpr int kDenetimAraligiSn = 21600;
    static constexpr int kOdakEsigiSn = 600;

    // One check of the update service; throws when the check fails.
    using Denetleyici = std::function<QCoro::Task<GuncellemeBilgisi>()>;
    using IlerlemeBildirimi = std::function<void(const GuncellemeIlerleme &)>;
    // Downloads, verifies and installs an update, reporting progress; a failure is thrown
    // (GuncellemeHatasi for one meant for the user). Coming back means the program is ending.
    using Kurucu = std::function<QCoro::Task<>(GuncellemeBilgisi, IlerlemeBildirimi)>;
    // Milliseconds of a clock that never goes back.
    using Saat = std::function<qint64()>;
    // Opens an address in the browser; false when it could not.
    using TarayiciAcici = std::function<bool(const QUrl &)>;

    explicit GuncellemeKapisi(QObject *ust = nullptr);

    const GuncellemeDurumu &durum() const { return durum_; }

    // The update service the checks ask. Without one a manual check answers servisYok at once.
    void denetleyiciAyarla(Denetleyici denetleyici) { denetleyici_ = std::move(denetleyici); }
    void kurucuAyarla(Kurucu kurucu) { kurucu_ = std::move(kurucu); }
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }
    void tarayiciAciciAyarla(TarayiciAcici acici) { tarayici_ = std::move(acici); }

    // Starts the periodic check and the focus listener, and checks right after.
    void baslat();

    // An automatic check: never fails and never shows a failure; joins the one running.
    QCoro::Task<> denetle();
    // The check the user asked for: waits for a check already running, then asks the service.
    // While an update is being installed the answer is yeniSurum at once. A newer version the
    // user had postponed is offered again.
    QCoro::Task<ElleDenetimSonucu> elleDenetle();
    // Downloads, verifies and installs the known update. Progress reaches the state at most once
    // per whole percent and once per stage.
    QCoro::Task<> kur();
    // Postpones an optional update (a mandatory one cannot be postponed).
    void ertele();
    // Opens the known download address in the browser, when it is an allowed https address.
    void tarayicidanIndir();
    // The main window gained focus: checks when the last check began ten minutes ago or more.
    void odakDenetimi();

    // data: the "data" object of a 426 answer that demands an update.
    void guncellemeGerekliBildir(const Json &data);
    // Sets the stage by hand (the views' tests).
    void asamaAyarla(std::optional<GuncellemeAsamasi> asama);

Q_SIGNALS:
    void guncellemeGerekli(const tarvix::Json &data);
    void durumDegisti(const tarvix::GuncellemeDurumu &durum);
    void denetimBitti();

private:
    void ayarla(GuncellemeDurumu durum);
    void sonucuIsle(const GuncellemeBilgisi &cevap);
    void ilerlemeIsle(const GuncellemeIlerleme &ilerleme, int &sonYuzde);
    void denetimBasladi();

    GuncellemeDurumu durum_;
    Denetleyici denetleyici_;
    Kurucu kurucu_;
    Saat saat_;
    TarayiciAcici tarayici_;
    QTimer periyot_;
    bool otomatikSuruyor_ = false;
    std::optional<qint64> sonDenetim_; // when the last check began
};

} // namespace tarvix
