#pragma once

#include "app/ekranlar/depo/aktarim/aktarim_kayitlari.h"
#include "app/ekranlar/ortak/az_indir_kaydet.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class AzIstemci;

// The product export without a window: the server's choices, the chosen columns in the order they
// were chosen, the filters, the format, the preview and the download.
class DisaAktarimDenetleyici : public QObject {
    Q_OBJECT
public:
    struct Sorular {
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        std::function<void(const QString &mesaj, const QString &alt)> bildirim;
        KayitYeriSorusu kayitYeri = sistemKayitYeriSorusu();
        QWidget *baglam = nullptr;
    };

    DisaAktarimDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust = nullptr);

    const std::optional<AktarimSecimi> &secim() const { return secim_; }
    const QString &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    const QStringList &secili() const { return secili_; }
    const std::optional<AktarimOnizlemesi> &onizleme() const { return onizleme_; }
    const QString &bicim() const { return bicim_; }
    const QString &durum() const { return durum_; }
    const QString &stokTipi() const { return stokTipi_; }
    qint64 depo() const { return depo_; }
    const QString &sirala() const { return sirala_; }

    void sutunSec(const QString &anahtar, bool secili);
    void temizle();
    void bicimAyarla(const QString &bicim);
    void durumAyarla(const QString &durum);
    void stokTipiAyarla(const QString &tip);
    void depoAyarla(qint64 depo);
    void siralaAyarla(const QString &sirala);
    void araAyarla(const QString &metin) { ara_ = metin; }
    void adetAyarla(const QString &metin) { adet_ = metin; }

    // The query the preview and the download share, keys in the server's order.
    AzSorgu sorgu() const;

    QCoro::Task<> yukle();
    QCoro::Task<> onizle();
    QCoro::Task<> indir();

    static inline const QString kSutunYok = QStringLiteral("En az bir sütun seçin.");

Q_SIGNALS:
    void degisti();

private:
    // Takes the busy flag for a preview or a download; refuses without a column.
    bool basla();

    AzIstemci &istemci_;
    Sorular sorular_;
    std::optional<AktarimSecimi> secim_;
    QString hata_;
    bool yukleniyor_ = true;
    bool mesgul_ = false;
    QStringList secili_;
    QString bicim_ = QStringLiteral("xlsx");
    QString durum_;
    QString stokTipi_;
    qint64 depo_ = 0;
    QString sirala_ = QStringLiteral("id_asc");
    QString ara_;
    QString adet_;
    std::optional<AktarimOnizlemesi> onizleme_;
};

// A failure's text for the user: the ApiException's, else the common one.
QString aktarimHataMetni(std::exception_ptr hata);

} // namespace tarvix
