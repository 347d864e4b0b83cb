#pragma once

// A definitions window that creates on the quote module's uncertain-write flow (a new bank, a new
// text template): the
// band of the open create over the input, its ways on wired to the flow once (BelirsizBantBagi),
// the input held while it shows, and the save as a write on the flow, so an answer lost, a 5xx
// after the write or an unreadable answer never makes a second record. A create found stored,
// however it was found, closes the window with it; an edit is saved as before.

#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class BelirsizBant;
class Kapsayici;
class SzYazmalar;
class TeklifHata;
class TeklifIstemci;
template <class T, class E> class BelirsizBantBagi;
template <class T, class E> class YazmaAkisi;

// The create a window writes: its flow, the session's writes that send it, its path, the toast
// once the user counted it stored, whether an accepted answer must name the new document
// ("belge_id", else it is open), and what the window closes with once it is stored: the server's
// message when none, for the opener's toast; else the body shows the message itself. None for an
// edit.
struct TanimOlusturma {
    YazmaAkisi<Json, TeklifHata> *akis = nullptr;
    SzYazmalar *yazmalar = nullptr;
    QString yol{};
    QString eklendi{};
    bool belgeGerekir = false;
    std::function<QVariant(const Json &zarf)> deger{};
};

// The read-back of an open create: the envelope its write would have answered when the server
// holds what govde made, none when it holds nothing of it; throws when it cannot tell.
using TanimBulucu = std::function<QCoro::Task<std::optional<Json>>(TeklifIstemci *istemci, Json govde)>;

// The session's creating flow of niyet for a new window: the body goes to yol and an open outcome
// is read back by bul over the body the flow holds (also one taken up from the pending file). A
// create still open is kept for the window to take up; a settled one is cleared, so the window's
// save is a create of its own.
// uret: the send of a body taken up from the pending file, for a write that is no JSON post.
TanimOlusturma
tanimOlusturmasi(Kapsayici &oturum, const QString &niyet, const QString &yol, TanimBulucu bul,
                 QString eklendi, bool belgeGerekir = false,
                 std::function<std::function<QCoro::Task<Json>(QString)>(const Json &)> uret = {});

// The new bank's flow of the session ("tanim:banka:yeni"), read back from the bank list: the
// newest bank whose title and IBANs are the body's.
TanimOlusturma tanimBankaOlusturmasi(Kapsayici &oturum);
// A new text template's of that kind ("tanim:metin:yeni:<tur>"), read back from the definitions
// list: the newest of the kind whose title, text and order are the body's.
TanimOlusturma tanimMetinOlusturmasi(Kapsayici &oturum, const QString &tur);

class TanimOlusturmaGovdesi : public SzPencereGovdesi {
    Q_OBJECT
public:
    ~TanimOlusturmaGovdesi() override;

    // The open create's band; none for an edit.
    BelirsizBant *bant() const;
    bool olusturuyor() const { return olusturma_.akis != nullptr; }
    // The create's outcome was open here at some point: the opener reads its list again when the
    // window closes without the new record.
    bool belirsizOldu() const { return belirsizOldu_; }

protected:
    TanimOlusturmaGovdesi(SzSorular &sorular, TanimOlusturma olusturma, QWidget *ust);

    // Puts the band first in dizi (nothing for an edit); the body of a create left open (an
    // earlier window, the last sign-in), for the fields to show, when there is one.
    std::optional<Json> olusturmaKur(QVBoxLayout *dizi);
    // The body of a create left open, before the band is put in: for a window that builds its
    // fields from start values.
    std::optional<Json> acikGovde() const;
    // The save of govde on the flow: the same body again while open is its resend under the same
    // id.
    QCoro::Task<> olusturmaGonder(Json govde);
    // The same with the window's own send of govde under the id the flow gives it (a form that
    // is no JSON post).
    QCoro::Task<> olusturmaGonder(Json govde, std::function<QCoro::Task<Json>(QString islemId)> gonderim);
    void showEvent(QShowEvent *olay) override;

private:
    using Bagi = BelirsizBantBagi<Json, TeklifHata>;
    // A settled step: stored closes the window with the server's message; open keeps the band;
    // refused shows why, and the next save is a new create.
    void uygula(const std::optional<Json> &sonuc, const std::optional<TeklifHata> &hata);

    TanimOlusturma olusturma_;
    Bagi *bagi_ = nullptr;
    bool belirsizOldu_ = false;
};

} // namespace tarvix
