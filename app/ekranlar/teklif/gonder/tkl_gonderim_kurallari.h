#pragma once

// The rules of sending a quote, apart from the screen (the missing share-link service is
// TeklifHata::baglantiKapali): the gate of the send button, the WhatsApp channel, the stored recipient
// addresses and the repeat number of the next send, with the two records the send screen reads (a history
// entry and the answer of a new share link). Pure functions of their inputs: nothing here talks to the
// server.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct TeklifKontrol;

// The gate's verdict.
struct TeklifGonderimKapisi {
    bool gonderimAcik = false;
    QString engelNedeni{}; // empty when open
    QString kapiBilgisi{}; // a remark beside an open button; may be empty
};

// One entry of a quote's send history.
struct TeklifGonderimKaydi {
    qint64 id = 0;
    qint64 tekrarNo = 0;
    QString kanal{}; // "eposta", "whatsapp", "whatsapp_link" …
    QString aliciAd{};
    QString aliciAdres{}; // one or more addresses, separated by commas or semicolons
    QString durum{};
    QString hata{};
    QString gonderildi{};
    QString tarih{};

    static TeklifGonderimKaydi json(const Json &v);
    QStringList adresler() const;
    QString durumEtiketi() const;
};

// The answer of a new share link: its address and what the server retired of older revisions.
struct TeklifLinkSonucu {
    QString url{};
    qint64 iptalLink = 0;
    QList<qint64> arsivlenen{};

    static TeklifLinkSonucu json(const Json &v);
    // "Eski sürümler: 2 belge arşive alındı, 0 bağlantı iptal edildi." or "".
    QString arsivNotu() const;
};

// The gate's inputs, as the send screen holds them.
struct TeklifKapiGirdisi {
    QString durumKod{};   // the quote's status code
    bool mesgul = false;  // a send runs
    QString aliciMetni{}; // why the recipient is missing, for the selected channel
    bool aliciVar = false;
    const TeklifKontrol *kontrol = nullptr; // the last check's result, none before the first
    bool kontrolHatasi = false;             // the last check failed
    bool kontrolSuruyor = false;
    bool onayYetkisi = false;
    bool gonderYetkisi = false;
};

// The first rule that applies: the send right, busy, the check running or missing, blocking
// findings, the manager's approval (stopping only a user without the approval right), the
// recipient.
TeklifGonderimKapisi tklGonderimKapisi(const TeklifKapiGirdisi &g);

// "whatsapp" and "whatsapp_link".
bool tklWhatsappKanali(const QString &kanal);
// Split on runs of "," and ";", trimmed, empty pieces dropped, ASCII letters lowered.
QStringList tklAdresler(const QString &metin);
// A–Z to a–z, every other character (Turkish capitals included) unchanged.
QString tklAsciiKucuk(const QString &metin);
// The "tekrar_no" that sets the next send to these recipients apart from every earlier one on
// the channel: one above the highest matching entry, 0 when none matches. WhatsApp numbers match
// by their last ten digits, over both WhatsApp channels.
qint64 tklSonrakiTekrarNo(const QList<TeklifGonderimKaydi> &gecmis, const QString &kanal,
                          const QStringList &alicilar);

} // namespace tarvix
