#pragma once

// The price table's import: the file posted for a preview, the preview read, and the import body
// made of what the preview gave, never edited. KgIceAktarAkisi is the dialog without its window;
// kgIceAktarPenceresi shows it and gives the import reply's data, none when closed without one.
// The import goes on the modules' uncertain-write flow: an answer lost after sending leaves it
// open, and "Aktar" again with the same file and preview sends the same body under the same id,
// so the server makes a new carrier column once; a new preview (read against the server's table
// as it is now) starts a new write.

#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tarvix {

class AzIstemci;
class KgIceAktarYazmasi;

class KgIceAktarAkisi : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kSinir = 5LL * 1024 * 1024;
    static constexpr int kGosterilen = 150;

    KgIceAktarAkisi(AzIstemci &istemci, QWidget *baglam, QObject *ust = nullptr);

    const std::optional<Json> &onizleme() const { return durum_.onizleme; }
    const QString &hata() const { return durum_.hata; }
    const QString &dosyaAdi() const { return durum_.dosyaAdi; }
    bool mesgul() const { return durum_.mesgul; }
    // The last import's outcome is open: it may have been carried out.
    bool belirsiz() const;
    // The request id of the import's current write, none before the first "Aktar".
    std::optional<QString> islemId() const;

    // The columns keyed as the cells' "s" name them: a list by position ("0", "1", …), an
    // object by its keys.
    QList<std::pair<std::string, Json>> sutunlar() const;
    // {"sutunlar": {key: {"baslik", "kod"}}, "hucreler": [{"s", "desi", "toplam" as text}]} for
    // every cell that is not "ayni".
    Json govde() const;
    // The lines of the cells to import, at most the first 150.
    QStringList satirlar() const;
    // "Yeni kargo olarak eklenecek: …", empty when no column is new.
    QString yeniSutunlar() const;
    // The grey line when nothing is to be imported, empty otherwise.
    QString bosMetni() const;

    // Chooses a file through kgDosyaSecici and posts it for the preview.
    QCoro::Task<> sec();
    // Posts the import body: the reply's data, none after a refusal (shown in the dialog).
    QCoro::Task<std::optional<Json>> aktar();

    static inline const QString kBelirsiz =
        QStringLiteral("Sonuç belirsiz: aktarma sunucuya ulaşmış olabilir, tablo yeniden okundu. \"Aktar\" "
                       "aynı dosyayı aynı "
                       "işlem numarasıyla yeniden gönderir; kargo sütunu iki kez eklenmez.");

Q_SIGNALS:
    void degisti();
    // An import ended with its outcome open: the host reads its table back.
    void belirsizKaldi();

private:
    AzIstemci &istemci_;
    KgIceAktarYazmasi *yazma_;
    QWidget *baglam_;
    KgDosyaOnizlemesi durum_;
};

// belirsizde: called when an import ended with its outcome open (the host reads its table back).
QCoro::Task<std::optional<Json>> kgIceAktarPenceresi(QWidget *baglam, AzIstemci &istemci,
                                                     std::function<void()> belirsizde = {});

} // namespace tarvix
