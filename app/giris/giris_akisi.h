#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class YerelAyar;

// The waits of one sign-in; tests may shorten them.
struct GirisSureleri {
    std::chrono::milliseconds enAzYukleme{420};     // the loading look lasts at least this long
    std::chrono::milliseconds basariBeklemesi{300}; // green button before onSuccess
    std::chrono::milliseconds odakBeklemesi{420};   // failure until the password field has focus
};

// The moments the login card reports to the login screen.
struct GirisGeriCagrilari {
    std::function<void()> onStart;   // a sign-in request is about to be sent
    std::function<void()> onSuccess; // the success look has been shown
    std::function<void()> onFailure; // the request has failed
};

// The login card's state and its sign-in flow, without a window: validation, the request through
// the session notifier, the minimum loading time, the remember-me setting and the error message.
// The card shows the state and follows the signals; whatever outlives the card (a request under
// way) stops touching it once the card and this object are gone.
class GirisAkisi : public QObject {
    Q_OBJECT
public:
    enum class Durum { bosta, yukleniyor, basarili };

    GirisAkisi(Kapsayici &kapsayici, YerelAyar &ayar, GirisGeriCagrilari geriCagrilar,
               GirisSureleri sureler = {}, QObject *ust = nullptr);

    Durum durum() const { return durum_; }
    bool epostaHatasi() const { return epostaHatasi_; }
    bool sifreHatasi() const { return sifreHatasi_; }
    // The last attempt was refused for its e-mail and password: both fields look wrong, though
    // neither breaks its own rule.
    bool kimlikReddi() const { return kimlikReddi_; }
    const std::optional<QString> &hataBasligi() const { return hataBasligi_; }
    const std::optional<QString> &hataDetayi() const { return hataDetayi_; }
    bool baglantiHatasi() const { return baglantiHatasi_; }
    // Raised by each failed request: the error box is made anew for each one.
    int hataSayaci() const { return hataSayaci_; }
    bool beniHatirla() const { return beniHatirla_; }
    // True once the protected store has shown that it keeps nothing past the program's exit (no
    // keyring service): "remember me" then cannot keep the session on this computer.
    bool oturumSaklanamaz() const { return oturumSaklanamaz_; }
    bool sifreGorunur() const { return sifreGorunur_; }

    void beniHatirlaAyarla(bool deger);
    void sifreGorunurAyarla(bool deger);
    // The user typed in a field: only that field loses its error mark.
    void epostaYazildi();
    void sifreYazildi();

    // The submit: validates, then signs in when idle. The e-mail is sent trimmed, the password as
    // typed.
    QCoro::Task<> gonder(QString eposta, QString sifre);

Q_SIGNALS:
    void degisti();
    void sallaIstendi();
    void sifreTemizlendi();
    void sifreOdagiIstendi();

private:
    QCoro::Task<> saklamaYokla();

    Kapsayici &kapsayici_;
    YerelAyar &ayar_;
    GirisGeriCagrilari geriCagrilar_;
    GirisSureleri sureler_;

    Durum durum_ = Durum::bosta;
    bool epostaHatasi_ = false;
    bool sifreHatasi_ = false;
    bool kimlikReddi_ = false;
    std::optional<QString> hataBasligi_;
    std::optional<QString> hataDetayi_;
    bool baglantiHatasi_ = false;
    int hataSayaci_ = 0;
    bool beniHatirla_ = false;
    bool sifreGorunur_ = false;
    bool oturumSaklanamaz_ = false;
};

} // namespace tarvix
