#pragma once

// A declaration's payment on the modules' uncertain-write flow: booked to a till or bank account
// it is an outflow, so its pending record is in the module's private file before the send, an
// open outcome goes again only unchanged under its id, and a changed payment waits until the
// open one is settled. The read-back is the declaration's state in the list.

#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_bekleyen.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class RpHata;
// The flow and the error record are only named here (yazma_akisi.h, rp_hata.h), so the
// declarations' screens and their tests do not rebuild with the error record.
template <class T, class E> class YazmaAkisi;

using MhOdemeAkisi = YazmaAkisi<MhIslemSonucu, RpHata>;

class MhOdemeYazici : public QObject {
    Q_OBJECT
public:
    enum class Sonuc { kaydedildi, belirsiz, reddedildi };

    MhOdemeYazici(Kapsayici &oturum, qint64 beyannameId, QObject *ust = nullptr);
    ~MhOdemeYazici() override;

    // "mh:odendi:<id>".
    QString kayitAnahtari() const;
    MhOdemeAkisi &akis() { return *akis_; }
    bool belirsiz() const;
    bool mesgul() const;
    // An open payment from an earlier window or run was taken up.
    bool oncekiOturumdan() const { return oncekiOturumdan_; }

    // The payment's step on the flow, for the editor's save: the same payment after an open
    // outcome goes again under the same id, a changed one waits (the flow's state error).
    QCoro::Task<std::optional<MhIslemSonucu>> yaz(MhOdeme odeme);
    // What a step came to; every outcome but a clear refusal steps rpTazele.
    Sonuc bitir(const std::optional<MhIslemSonucu> &sonuc);
    QCoro::Task<Sonuc> yenidenGonder();
    QCoro::Task<> kaydedildiSay();
    // The user found it absent: the open payment is dropped.
    QCoro::Task<> vazgec();

    const std::optional<MhIslemSonucu> &sonuc() const;
    QString hataMetni() const;
    const std::optional<RpHata> &hata() const;

Q_SIGNALS:
    void degisti();

private:
    Kapsayici &oturum_;
    qint64 id_;
    MhOdemeAkisi *akis_;
    bool oncekiOturumdan_ = false;
};

} // namespace tarvix
