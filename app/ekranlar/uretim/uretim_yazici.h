#pragma once

// One production write of a window on the modules' uncertain-write flow: the pending record in
// the module's private file ("bekleyen_uretim_…") before the send, "X-Istek-Kimligi" kept while
// the same body goes again and new for a changed one, never resent by itself. An open outcome is
// read back at once (the order's records, its state, the recipe) and settled without asking when
// the read-back shows the write; otherwise only the same body under the same id goes, on the
// user's press, or the user lets it go.
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/ur_hata.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// The pending production writes of the session's user and company; none while nobody is signed in.
std::shared_ptr<BekleyenYazmalar> urBekleyenYazmalar(Kapsayici &oturum);

class UrYazici : public QObject {
    Q_OBJECT
public:
    using Akis = YazmaAkisi<UrYazmaSonucu, UrHata>;
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor };

    struct Ayar {
        // The pending record's key, e.g. "emir:12:kayit".
        QString anahtar;
        // The path under "/uretim/" the body goes to.
        QString yol;
        // What became of an open write of this body (ek: what the window knew before it sent it,
        // kept with the pending record): the result when the server shows it stored, none when
        // it does not (yet); throws when it cannot tell. Without one the user settles it.
        std::function<QCoro::Task<std::optional<UrYazmaSonucu>>(Json govde, Json ek)> geriOku{};
        // It creates a record (a new recipe, a new order): one found stored is never made again.
        bool olusturur = false;
    };

    UrYazici(Kapsayici &oturum, Ayar ayar, QObject *ust = nullptr);
    ~UrYazici() override;

    // A write left open by an earlier window or run was taken up.
    bool oncekiOturumdan() const { return oncekiOturumdan_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    bool mesgul() const { return akis_->asama() == YazmaAsamasi::gonderiliyor || akis_->sorguluyor(); }
    std::optional<Json> acikGovde() const { return akis_->govde(); }
    const std::optional<UrYazmaSonucu> &sonuc() const { return akis_->sonuc(); }
    QString hataMetni() const { return akis_->hata() ? akis_->hata()->message() : QString(); }
    const Akis &akis() const { return *akis_; }

    // Sends the body: while a write is open only the same body goes (again under its id); another
    // one waits (bekliyor) until it is settled.
    QCoro::Task<Sonuc> gonder(Json govde, Json ek = Json::object());
    // The open write again, same id and body.
    QCoro::Task<Sonuc> yenidenGonder();
    // Reads back the open write; true when that settled it as stored.
    QCoro::Task<bool> geriOkuyarakSonuclandir();
    // The user lets the open write go (they found it absent) — unless the read-back shows it
    // stored by now: then it is settled as stored, and true. Or the user says it was stored.
    QCoro::Task<bool> vazgec();
    QCoro::Task<> kaydedildiSay();

Q_SIGNALS:
    void degisti();

private:
    Sonuc bitir(const std::optional<UrYazmaSonucu> &sonuc) const;
    // The answer of a send or resend: none (open) is read back first, and stored once the read-back
    // finds it.
    QCoro::Task<Sonuc> yanittan(std::optional<UrYazmaSonucu> s);
    QCoro::Task<std::optional<UrYazmaSonucu>> acikYazmayiOku() const;

    Ayar ayar_;
    Akis *akis_;
    std::function<Akis::Gonderim(const Json &govde)> gonderimYap_;
    bool oncekiOturumdan_ = false;
};

} // namespace tarvix
