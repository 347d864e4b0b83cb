#pragma once

// The order pull behind "Şimdi çek", without a window: one pull in flight at most, the server's
// pause counted down, and a lost answer never followed by a send under a second id. Whether an
// uncertain pull started is read from the server's own "son_elle" before and after the send, so a
// computer clock that is off changes nothing.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class Kapsayici;

class PzmCekimDenetleyici : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;

    static inline const QString kIpucu =
        QStringLiteral("Son 3 günün siparişlerini pazaryerinden şimdi çeker");

    PzmCekimDenetleyici(Kapsayici &oturum, QString kanal, QObject *ust = nullptr);
    ~PzmCekimDenetleyici() override;

    // The host's inputs, given again at every rebuild; the pull's own state stays.
    struct Girdi {
        PzmEylemYetenegi yetenek{};
        bool entegrasyonAktif = true;
        bool yetkili = false;
        QString kapaliNeden{};
        qint64 beklemeSn = 60; // the channel's pause after a pull
    };
    void ayarla(const Girdi &girdi);

    // Tests hand a clock, a wait for the read retries, and drive the countdown by tik().
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }
    void beklemeAyarla(PzmBekleme bekleme) { bekleme_ = std::move(bekleme); }
    void zamanlayiciKullanma() { elle_ = true; }

    const QString &kanal() const { return kanal_; }
    bool cekiliyor() const { return cekiliyor_; }
    int kalanSn() const { return kalanSn_; }
    const std::optional<QString> &bekleyenKimlik() const { return bekleyenKimlik_; }
    const QString &kaliciNeden() const { return kaliciNeden_; }

    QString etiket() const;
    bool etkin() const;
    // The tooltip: the reason a disabled button gives, else the hint.
    QString ipucu() const;

    // The click: nothing while a pull runs or the pause lasts. Never throws.
    QCoro::Task<> cek();
    // Starts the pause countdown of n seconds (a running one is replaced).
    void geriSay(int n);
    // One second of the countdown.
    void tik();

Q_SIGNALS:
    void degisti();
    // A toast for the user: title, second line, and whether it reports a failure.
    void bildirim(const QString &baslik, const QString &metin, bool hata);

private:
    struct SonElle {
        bool biliniyor = false;           // the summary was read and carried "son_elle"
        std::optional<QDateTime> zaman{}; // none: no manual pull yet
    };
    QCoro::Task<SonElle> sonElleOku(bool tekrarli);
    QCoro::Task<> belirsiz();
    QDateTime simdi() const;

    Kapsayici *oturum_;
    QString kanal_;
    Girdi girdi_{};
    bool cekiliyor_ = false;
    int kalanSn_ = 0;
    std::optional<QString> bekleyenKimlik_{};
    SonElle oncekiSonElle_{}; // read before the pending id was first sent
    QString kaliciNeden_{};
    QTimer *zamanlayici_ = nullptr;
    bool elle_ = false;
    Saat saat_{};
    PzmBekleme bekleme_ = pzmTekrarBekle;
};

} // namespace tarvix
