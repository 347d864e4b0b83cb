#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_saglayicilar.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/otomatik_baski_durumu.h"
#include "app/yazdirma/windows_yazici.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class OtoBaskiBaglantisi;

// The pending orders the screen shows: the service's own on the printer computer once it has
// polled, else the shared read without a device key.
struct BekleyenGorunumu {
    bool servisten = false;
    bool listeVar = false;
    bool yukleniyor = false;
    QString hata{};
    QList<BekleyenSiparis> yeni{};
    QList<BekleyenSiparis> birikmis{};
    bool aktif = false;
    qint64 toplamYeni = 0;
    qint64 toplamBirikmis = 0;
};

// The automatic label printing screen without its window: the service's state, the three shared
// reads, which pending list shows, the busy keys, this computer's printers, and the actions of the
// screen and its this-computer card. The screen asks the questions and shows the outcomes.
class OtoEtiketDenetleyici : public QObject {
    Q_OBJECT
public:
    OtoEtiketDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);
    ~OtoEtiketDenetleyici() override;

    Kapsayici &oturum() const { return oturum_; }
    OtoBaskiBaglantisi &hizmet() const;
    OtomatikBaskiDurumu durum() const { return durum_; }
    BaskiYetki yetki() const;
    const SaglayiciDurumu<BaskiAyarlari> &ayarlar() const { return ayarlar_.durum(); }
    const SaglayiciDurumu<QList<BaskiGecmisSatiri>> &gecmis() const { return gecmis_.durum(); }
    BekleyenGorunumu bekleyenler() const;
    // The 2 px line: a busy key, or one of the reads the screen shows loading.
    bool yukleniyor() const;
    QDateTime simdi() const { return saat_ ? saat_() : QDateTime::currentDateTime(); }
    void saatAyarla(std::function<QDateTime()> saat) { saat_ = std::move(saat); }

    // Why "Hepsini yazdır" is disabled (its tooltip), none when it is enabled.
    std::optional<QString> hepsiniYazdirEngeli() const;
    bool atlanabilir() const;
    // A history row's "Tekrar dene": shown for failed and skipped rows to a user who may edit.
    bool tekrarGosterilir(const BaskiGecmisSatiri &satir) const;
    static QString tekrarAnahtari(const BaskiGecmisSatiri &satir);

    bool mesgul(const QString &anahtar) const { return mesguller_->mesgul(anahtar); }
    bool mesgulVar() const { return !mesguller_->bos(); }
    // The busy keys, which the screen's row actions set around their sends.
    SatirMesgulleri *mesguller() const { return mesguller_; }
    // False when the key is busy already; else it is taken until birak.
    bool al(const QString &anahtar);
    void birak(const QString &anahtar);

    void tumunuTazele();
    void bekleyenleriYenile();
    void ayarlariYenile();
    void gecmisiYenile();

    // Runs the skip: through the service when its data is shown, else through the client (then
    // the shared list reloads); the history reloads after either.
    QCoro::Task<qint64> atla(QList<BekleyenSiparis> siparisler);
    QCoro::Task<> tekrar(BaskiGecmisSatiri satir);

    // The this-computer card: the role through the server (the settings, the shared list and the
    // service's poll follow at once), the printer and copies in this computer's setting.
    QCoro::Task<> cihazAta();
    QCoro::Task<> cihazBirak();
    void cihazDegisti();
    QCoro::Task<> yaziciSec(QString ad);
    QCoro::Task<> kopyaSec(int kopya);
    // The local choice, else the system's default printer, else empty.
    QString etkinYazici() const;

    // This computer's printers, the default and the read's error.
    const QList<YaziciBilgisi> &yazicilar() const { return yazicilar_; }
    const std::optional<QString> &varsayilan() const { return varsayilan_; }
    const QString &yaziciHatasi() const { return yaziciHatasi_; }
    void yazicilariOku(bool yenile);

    // Moves with every change of the three reads: the screen redraws a card when its read moved.
    int okumaNesli() const { return okumaNesli_; }

Q_SIGNALS:
    void degisti();

private:
    void okumaDegisti();
    void durumDegisti();
    void bekleyenIzle();

    Kapsayici &oturum_;
    QPointer<OtoBaskiBaglantisi> hizmet_;
    OtomatikBaskiDurumu durum_;
    BaskiAyarlariSaglayici::Izleme ayarlar_;
    BaskiGecmisiSaglayici::Izleme gecmis_;
    std::optional<BaskiBekleyenleriSaglayici::Izleme> bekleyen_;
    SatirMesgulleri *mesguller_;
    QList<YaziciBilgisi> yazicilar_;
    std::optional<QString> varsayilan_;
    QString yaziciHatasi_;
    std::function<QDateTime()> saat_;
    struct Rol {
        bool buCihaz = false;
        QString anahtar{};
        bool otoYetki = false;
        bool operator==(const Rol &) const = default;
    };
    Rol rol_;
    int basilan_ = 0;
    int okumaNesli_ = 0;
};

} // namespace tarvix
