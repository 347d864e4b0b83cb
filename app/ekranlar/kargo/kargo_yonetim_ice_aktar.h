#pragma once

// The price table's import: the file posted for a preview, the preview read, and the import body
// made of what the preview gave, never edited. KgIceAktarAkisi is the dialog without its window;
// kgIceAktarPenceresi shows it and gives the import reply's data, none when closed without one.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QWidget;

namespace tarvix {

class AzIstemci;

class KgIceAktarAkisi : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kSinir = 5LL * 1024 * 1024;
    static constexpr int kGosterilen = 150;

    KgIceAktarAkisi(AzIstemci &istemci, QWidget *baglam, QObject *ust = nullptr);

    const std::optional<Json> &onizleme() const { return onizleme_; }
    const QString &hata() const { return hata_; }
    const QString &dosyaAdi() const { return dosyaAdi_; }
    bool mesgul() const { return mesgul_; }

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

Q_SIGNALS:
    void degisti();

private:
    AzIstemci &istemci_;
    QWidget *baglam_;
    std::optional<Json> onizleme_;
    QString hata_;
    QString dosyaAdi_;
    bool mesgul_ = false;
};

QCoro::Task<std::optional<Json>> kgIceAktarPenceresi(QWidget *baglam, AzIstemci &istemci);

} // namespace tarvix
