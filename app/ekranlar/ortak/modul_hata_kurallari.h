#pragma once

// The rule table a module's error record is read by (ModulHatasi::yanittan, aktarimdan, den).
// Only the module's error source includes it; a field left out keeps the texts and rules most
// modules share.

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QList>
#include <QString>

namespace tarvix {

// When the server's own "message" stands in for a status's fixed text.
enum class SunucuMetni {
    dolu,    // whenever it has one, whatever its length
    guvenli, // when ModulHatasi::guvenli(message, sinir)
    // as for a status without a row (a body that is no object is an invalid answer, else the
    // message when there is one), with the row's text in place of "İşlem tamamlanamadı."
    genel,
};

// One status's text.
struct DurumMetni {
    int durum = 0;
    QString metin{};
    SunucuMetni sunucu = SunucuMetni::dolu;
    int sinir = 300;
};

// Which answers to a write leave its outcome open. A 5xx with an object body outside the gateway
// statuses counts as the server's clear refusal under gecitHatalari: its error handler answered,
// so nothing was written.
enum class BelirsizYazma {
    // 502, 503, 504, 522 and 524, any 5xx whose body is no object, and a success status whose
    // body is no object
    gecitHatalari,
    // any 5xx, an answer without a status and any body that is no object
    yanitsizVe5xx,
};

struct ModulHataKurallari {
    // Texts several modules' tables share.
    static inline const QString kCakisma =
        QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin.");
    static inline const QString kCokIstek =
        QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    static inline const QString kOzellikYok = QStringLiteral("Bu özellik sunucuda henüz etkin değil.");

    // 401, 403, 404, 409, 422 and 429 with the plain texts, each showing the server's message
    // instead when guvenli(message, 300): the rows of a module that words no status its own way.
    static QList<DurumMetni> guvenliDurumlar();

    // Rows by status. Every module shares two after its own: 401 shows the server's message or
    // "Oturumunuz sona erdi…", 403 the message when guvenli(message, 300) or kYetkiYok. A status
    // without a row follows the general rule: a 5xx shows the server's message when
    // guvenli(message, sunucuSiniri), else sunucuMetni; a body that is no object is an invalid
    // answer; else the message, or "İşlem tamamlanamadı." without one.
    QList<DurumMetni> durumlar{};
    // A 404 whose body is no object: the endpoint is missing on this server. Empty: no such row.
    QString ucYok{};
    QString sunucuMetni = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    int sunucuSiniri = 200;
    // A body that is no object with a status below nesnesizGecersizSiniri (400 unless the table
    // says otherwise), or none, is of the kind invalidResponse; false: every answer has its
    // status's kind.
    bool nesnesizGecersiz = true;
    int nesnesizGecersizSiniri = 400;
    BelirsizYazma belirsizYazma = BelirsizYazma::gecitHatalari;

    // Transport failures without an answer: no connection within the limit, a refused connection
    // or certificate, a cancel, any other read, and every write that may have gone out.
    QString zamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin.");
    QString baglanti = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
    QString iptal = ModulHatasi::kIptal;
    QString yanitYok = ModulHatasi::kYanitYok;
    // Also the text of a write's uncertain answer (belirsizYazma).
    QString belirsiz = ModulHatasi::kBelirsiz;
    // A write that never connected (time-out, refusal, certificate) is uncertain as well.
    bool baglanamayanYazmaBelirsiz = false;

    // The kind of an error that is neither an API nor a transport failure.
    ApiErrorKind beklenmeyenTuru = ApiErrorKind::invalidResponse;

    // The record's data from the whole body; none: the "data" object.
    Json (*veriOku)(const Json &govde) = nullptr;
    // Whether a 403 with that (trimmed) message and data refuses the user's right itself; none:
    // never.
    bool (*yetkiReddi)(const QString &mesaj, const Json &veri) = nullptr;
    // Whether the whole body of a write's answer says that nothing was written, so that a 5xx or
    // an unreadable answer leaves nothing open; none: no body says so.
    bool (*yazilmadi)(const Json &govde) = nullptr;
};

} // namespace tarvix
