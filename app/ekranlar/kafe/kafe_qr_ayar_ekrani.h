#pragma once

// The manager's QR screen ("/zelpa-kafem/qr-ayarlar", "/zelpa-kafem/qr-yonetim"): the ordering
// mode, the look of the guests' QR menu and the table codes. Settings are edited as a draft and
// only the changed keys go out on "Kaydet"; the server's answer replaces the draft. One write at
// a time: the save and the code actions share the busy flag. Without the qr_manage right nothing
// is loaded at all, so the Wi-Fi password never reaches a user who may not see it.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_qr_veri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/ikon.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QScrollArea;

namespace tarvix {

class Kapsayici;
class KafeIstemci;
class KafeKabuk;
class KfGirdi;

enum class KafeQrKodSuzgeci { tumu, aktif, pasif };

class KafeQrAyarEkrani : public QWidget {
    Q_OBJECT
public:
    struct Kancalar {
        std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString metin, QString onay, Ikon,
                                        bool tehlike)>
            onay{};
        std::function<QCoro::Task<bool>(QWidget *, KafeQrMod)> modOnayi{};
        std::function<void(QWidget *, QString baslik, DpxBildirimAyari)> bildirim{};
        std::function<void(const QString &)> kopyala{};   // the system clipboard
        std::function<void(const QUrl &)> tarayici{};     // the system's browser
        std::function<void(const QString &)> webPaneli{}; // a web-panel path
        std::function<void()> kuyruguYenile{};            // the point of sale's QR queue
    };
    static Kancalar varsayilanKancalar(Kapsayici &oturum);

    explicit KafeQrAyarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    KafeQrAyarEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust = nullptr);
    ~KafeQrAyarEkrani() override;

    // "yetki", "yukleniyor", "hata", "hazir".
    QString govdeTuru() const;
    const std::optional<KafeQrAyarlar> &ayarlar() const { return ayarlar_; }
    const QList<KafeQrKod> &kodlar() const { return kodlar_; }
    const KafeQrTaslak &taslak() const { return taslak_; }
    Json fark() const;
    bool mesgul() const { return mesgul_; }
    KafeQrKodSuzgeci suzgec() const { return suzgec_; }

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();
    void vazgec();
    QCoro::Task<> modSec(KafeQrMod mod);
    QCoro::Task<> kodDurum(KafeQrKod kod);
    QCoro::Task<> kodYenile(KafeQrKod kod);
    void suzgecSec(KafeQrKodSuzgeci suzgec);
    // A text field of the draft by its key ("isletme_adi", "tema_rengi" …), for tests.
    KfGirdi *alan(const QString &anahtar) const { return alanlar_.value(anahtar); }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kur();
    void goster();
    void uygula(const KafeQrAyarlar &ayarlar);
    void basligiGuncelle();
    void modlariKur();
    void menuBlogunuKur();
    void renkBlogunuKur();
    void noktalariGuncelle();
    void altCubuguKur();
    void kodlariKur();
    int kartGenisligi() const;
    // The arrangement for the width: the mode cards side by side, the code columns, the grids.
    void duzenle();
    void izgarayiDiz(int sutun);
    QCoro::Task<> kodlariYenile();
    // One guarded write: none while another runs; the error toast on failure.
    template <class T> QCoro::Task<std::optional<T>> yaz(std::function<QCoro::Task<T>(QString)> eylem);
    void bildir(const QString &baslik, const QString &alt = {}, bool hata = false);
    QWidget *kart(const QString &baslik, const QString &alt, Ikon simge, QWidget *govde,
                  const QString &anahtar);

    Kapsayici &oturum_;
    Kancalar kancalar_;
    KafeIstemci *istemci_ = nullptr;
    bool yetkili_ = false;
    KafeKabuk *kabuk_ = nullptr;
    QVBoxLayout *govdeDizisi_ = nullptr;
    QString gosterilen_;
    std::optional<KafeQrAyarlar> ayarlar_;
    QList<KafeQrKod> kodlar_;
    std::optional<KafeHata> hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    KafeQrKodSuzgeci suzgec_ = KafeQrKodSuzgeci::tumu;
    KafeQrTaslak taslak_;
    QScrollArea *liste_ = nullptr;
    QVBoxLayout *modDizisi_ = nullptr;
    QVBoxLayout *menuDizisi_ = nullptr;
    QVBoxLayout *renkDizisi_ = nullptr;
    QVBoxLayout *ustBlok_ = nullptr;
    QGridLayout *isletmeIzgarasi_ = nullptr;
    QVBoxLayout *kodDizisi_ = nullptr;
    QVBoxLayout *altDizi_ = nullptr;
    QHash<QString, KfGirdi *> alanlar_;
    QHash<QString, QLabel *> noktalar_;
    int kodSutunu_ = 0;
    int isletmeSutunu_ = 3;
    QList<QWidget *> isletmeKutulari_;
    QBoxLayout *ustYon_ = nullptr;
    int modGenis_ = -1;
    QString baslikImzasi_;
};

} // namespace tarvix
