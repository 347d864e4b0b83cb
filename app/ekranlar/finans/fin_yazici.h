#pragma once

// One window's write of the finance screens on the modules' uncertain-write flow, shared by the
// cash and bank, cheque and expense writers: the pending record in the module's private file
// before the send, an open outcome resent only unchanged under its id, a changed write waiting
// until it is settled (bekliyor). A write the owner marks keyed also carries "istek_anahtari" in
// its body: kept while the body is unchanged, new when it changes, taken back from the pending
// file after a restart. Every outcome but a clear refusal steps FinTazeleme, so the lists behind
// show at once whether it was stored.
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// The pending writes of the session's user and company ("bekleyen_finans_…"); none while nobody is
// signed in.
std::shared_ptr<BekleyenYazmalar> finBekleyenYazmalar(Kapsayici &oturum);

// The writer's signal lives here: a class template cannot declare one.
class FinYaziciTemeli : public QObject {
    Q_OBJECT
public:
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor };
    using QObject::QObject;

Q_SIGNALS:
    void degisti();
};

template <class T> class FinYazici : public FinYaziciTemeli {
public:
    using Akis = YazmaAkisi<T, FinHata>;
    struct Ayar {
        // The pending record's key, e.g. "cs:<id>:durum".
        QString kayitAnahtari;
        // The body carries "istek_anahtari" (a new record, a transfer).
        bool anahtarli = false;
        // A 409 refusal also reloads: the record moved on meanwhile, the lists show where it is.
        bool catismadaTazele = false;
        // How a body is sent; also used for a write taken up from the pending file.
        std::function<typename Akis::Gonderim(const Json &govde)> gonderim;
        // The records of the thing this write's success makes stale (a payment's, for its
        // undo): they go then, so a later write of the thing never takes up their id.
        QStringList eskittigi{};
        // Reads back what became of an open write of this body (the record's state; ek: what
        // oncesi found before it went): the result when the server shows it stored, none when it
        // shows it absent; throws when it cannot tell. With one, an open outcome is read back at
        // once and settled without asking.
        std::function<QCoro::Task<std::optional<T>>(Json govde, Json ek)> geriOku{};
        // Before a new body goes: what its read-back must tell apart (the records there were),
        // kept with the write and its pending record. A failure leaves it empty: the read-back
        // then cannot tell and the write stays open.
        std::function<QCoro::Task<Json>(Json govde)> oncesi{};
    };

    FinYazici(Kapsayici &oturum, Ayar ayar, QObject *ust = nullptr);
    ~FinYazici() override;

    const QString &kayitAnahtari() const { return ayar_.kayitAnahtari; }
    Akis &akis() { return *akis_; }
    const Akis &akis() const { return *akis_; }
    // An open write from an earlier window or run was taken up (and is read back at once when the
    // writer can read it back).
    bool oncekiOturumdan() const { return oncekiOturumdan_; }
    // That write was read back stored on opening: the window ends with it rather than showing
    // the stored values again as a form to send.
    bool oncekiKaydedildi() const { return oncekiKaydedildi_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    // Sending, or reading what a new body's read-back needs before it goes.
    bool mesgul() const { return akis_->asama() == YazmaAsamasi::gonderiliyor || hazirlaniyor_; }
    // The body (with its key) of the open write, when one is open.
    std::optional<Json> acikGovde() const { return akis_->govde(); }
    // The key a body without one would be sent under now.
    const QString &istekAnahtari() const { return anahtar_; }

    // Sends the body (any "istek_anahtari" in it is replaced by the writer's own).
    QCoro::Task<Sonuc> gonder(Json govde);
    // The open write again, same id and body.
    QCoro::Task<Sonuc> yenidenGonder();
    // The user found it stored.
    QCoro::Task<> kaydedildiSay();
    // The user found it absent: the write is dropped.
    QCoro::Task<> vazgec();

    const std::optional<T> &sonuc() const { return akis_->sonuc(); }
    const std::optional<FinHata> &hata() const { return akis_->hata(); }
    QString hataMetni() const { return akis_->hata() ? akis_->hata()->message() : QString(); }
    // The open-write band's text: none while the outcome is not open; for a write taken up from
    // an earlier window or run the window's own sentence, as its error was never seen here.
    QString bantMetni(const QString &oncekiMetni) const {
        if (!belirsiz())
            return QString();
        return oncekiOturumdan_ ? oncekiMetni : hataMetni();
    }

private:
    Sonuc bitir(const std::optional<T> &sonuc);
    // What a send that went out comes to: without a result the open write is read back first,
    // and a record found stored settles it.
    QCoro::Task<Sonuc> sonuclandir(std::optional<T> s);
    void eskiyenleriBirak();
    // The read-back of the open write, when the writer has one: true when it settled it stored.
    QCoro::Task<bool> geriOkuyarakSonuclandir();
    QCoro::Task<std::optional<T>> acikYazmayiOku() const;
    // The taken-up write read back on opening.
    QCoro::Task<> oncekiniOku();

    Kapsayici &oturum_;
    Ayar ayar_;
    Akis *akis_;
    Json sonGovde_;
    QString anahtar_;
    bool oncekiOturumdan_ = false;
    bool oncekiKaydedildi_ = false;
    bool hazirlaniyor_ = false;
};

} // namespace tarvix
