#pragma once

// The assistant's conversation: the messages in memory (never on disk), one question at a time
// to POST "/asistan/chat" with the recent history, the reply cleaned to plain text and its
// suggestion chips read.

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace tarvix {

class HttpClient;
class Kapsayici;

struct AsistanCip {
    QString etiket{};             // never empty
    std::optional<QString> url{}; // absent, or not blank

    bool operator==(const AsistanCip &) const = default;
};

struct AsistanMesaj {
    bool kullanicidan = false;
    QString metin{}; // plain text
    QList<AsistanCip> cipler{};
    bool bekliyor = false; // the placeholder of a reply still on its way
    bool hata = false;     // a reply that failed; metin is the error text

    bool operator==(const AsistanMesaj &) const = default;
};

namespace asistan {
inline const QString kKarsilama =
    QStringLiteral("Merhaba! Siparişler, kargo, stok ve faturalar hakkında soru sorabilirsiniz. "
                   "Örnek: \"bugün kaç sipariş geldi?\"");
inline const QString kYanitYok = QStringLiteral("Yanıt alınamadı, lütfen tekrar deneyin.");
inline const QString kUlasilamadi = QStringLiteral("Asistana ulaşılamadı.");
constexpr int kGecmisAdedi = 8;
constexpr int kGecmisUzunlugu = 1200;

// A chip whose "label" or "url" is there but no text: the reply cannot be read.
class CipHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's HTML as plain text: line-break tags to line feeds, other tags dropped, the five
// entities replaced ("&amp;" first), trimmed.
QString yanitiTemizle(const QString &html);
// The chips of the reply's "data": "secenekler" when it is a non-empty list (labels only), else
// "chips" (texts, or objects with a label and an optional address). Throws CipHatasi.
QList<AsistanCip> cipleriOku(const Json &veri);
// The history sent with a question: the last 8 messages that are neither pending, failed nor the
// welcome, oldest first, as {"role", "content"} with the text cut to 1200 characters.
Json gecmis(const QList<AsistanMesaj> &mesajlar);
} // namespace asistan

// The chat's thin client over the module transport.
class AsistanIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit AsistanIstemci(Kapsayici &oturum);
    explicit AsistanIstemci(HttpClient &client);

    // POST "/asistan/chat", form-encoded "message" and "history", 95 s to receive, under the
    // request id kimlik. The envelope, whatever its status, when its "success" is true; else the
    // server's text as an ApiException.
    QCoro::Task<Json> sor(QString mesaj, QString gecmisJson, QString kimlik) const;

private:
    ModulAktarim aktarim_;
};

// The one conversation of the session; it outlives the panel, so a reply that comes while the
// panel is closed is there when it opens again.
class AsistanSohbet : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit AsistanSohbet(Kapsayici &oturum);
    explicit AsistanSohbet(AsistanIstemci &istemci, QObject *ust = nullptr);

    const QList<AsistanMesaj> &mesajlar() const { return mesajlar_; }
    bool mesgul() const { return mesgul_; }

    // Asks the trimmed question; nothing for a blank one or while an answer is awaited. Completes
    // when the reply or the error stands in the list. Asked again right after its reply was lost,
    // the same question goes under the same request id, so a server that keeps ids answers it
    // once.
    QCoro::Task<> gonder(QString soru);
    // A new conversation: the welcome alone. Nothing while an answer is awaited.
    void temizle();

Q_SIGNALS:
    void degisti();

private:
    void bitir(AsistanMesaj cevap);

    AsistanIstemci *istemci_;
    QList<AsistanMesaj> mesajlar_;
    bool mesgul_ = false;
    YazmaKimligi kimlik_;
};

AsistanSohbet &asistanSohbetProvider(Kapsayici &oturum);

} // namespace tarvix
