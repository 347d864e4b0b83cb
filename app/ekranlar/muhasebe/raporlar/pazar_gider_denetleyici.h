#pragma once

// The marketplace expenses screen without its widgets: the period, the load with its sequence
// number (an answer overtaken by a later load is dropped), and the four writes on the
// uncertain-write flow with the module's private pending file. Each write carries its request id
// in "X-Istek-Kimligi", kept while the same body follows an open outcome (a window reopened with
// the same content after a lost answer goes under the same id), and a changed write of the same
// kind waits until the open one is settled. While a write runs no other starts; an open outcome
// reloads the page and is never sent again by itself.

#include "app/ekranlar/muhasebe/raporlar/pazar_gider_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class RpHata;
// The flow and the error record are only named here (yazma_akisi.h, rp_hata.h), so the screen and
// its tests do not rebuild with the error record.
template <class T, class E> class YazmaAkisi;

using PgYazmaAkisi = YazmaAkisi<QString, RpHata>;

class PazarGiderDenetleyici : public QObject {
    Q_OBJECT
public:
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor, mesgul };
    static inline const QString kGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
    static inline const QString kBelirsiz = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlem kaydedilmiş olabilir. Sayfa yenilendi: listede görünmüyorsa aynı "
        "işlemi yeniden gönderin, bir kez işlenir.");
    static inline const QString kBekliyor =
        QStringLiteral("Bu türden bir önceki işlemin sonucu belirsiz: önce onu sonuçlandırın (kaydedildi "
                       "sayın ya da aynısını "
                       "yeniden gönderin).");

    PazarGiderDenetleyici(Kapsayici &oturum, QString bas, QString bit, QObject *ust = nullptr);
    ~PazarGiderDenetleyici() override;

    const QString &bas() const { return bas_; }
    const QString &bit() const { return bit_; }
    const std::optional<PgGiderVerisi> &veri() const { return veri_; }
    const QString &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    int sira() const { return sira_; }
    // A write is being sent: the screen's write buttons are disabled.
    bool yaziyor() const { return yaziyor_; }
    // The last write's answer, or why it was not stored.
    const QString &sonMesaj() const { return sonMesaj_; }

    QCoro::Task<> yukle();
    QCoro::Task<> donemAyarla(QString bas, QString bit);

    QCoro::Task<Sonuc> eslestir(PgOneri oneri);
    QCoro::Task<Sonuc> harcamaEkle(Json govde);
    QCoro::Task<Sonuc> harcamaSil(PgHarcama harcama);
    QCoro::Task<Sonuc> topluAktar(Json govde);

    // The writes whose outcome is open (their keys: "pg:harcama", "pg:toplu", "pg:sil:<id>" …).
    QStringList acikYazmalar() const;
    static QString yazmaAdi(const QString &anahtar);
    QCoro::Task<Sonuc> yenidenGonder(QString anahtar);
    QCoro::Task<> kaydedildiSay(QString anahtar);
    PgYazmaAkisi *akis(const QString &anahtar);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<Sonuc> calistir(QString anahtar, Json govde);
    Sonuc bitir(PgYazmaAkisi &a, const std::optional<QString> &mesaj);

    Kapsayici &oturum_;
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QHash<QString, PgYazmaAkisi *> akislar_;
    QString bas_, bit_;
    std::optional<PgGiderVerisi> veri_;
    QString hata_;
    QString sonMesaj_;
    bool yukleniyor_ = true;
    bool yaziyor_ = false;
    int sira_ = 0;
};

} // namespace tarvix
