#pragma once

// The standard columns of a channel's orders (shared by the compact table, its chooser and the
// orders CSV), the CSV text of order rows, and the per-computer file that keeps each channel's
// chosen columns and the orders tab's view.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
struct PzmSiparisSatiri;

struct PzmSutun {
    QString anahtar{}, baslik{};
    int genislik = 0;
    bool sayisal = false; // right-aligned, a number cell in the CSV
    bool finans = false;  // shown and exported only with marketplace.finance
};

// The eleven standard columns in their fixed order (the order number is not among them).
const QList<PzmSutun> &pzmSutunKatalogu();
const PzmSutun *pzmSutunBul(const QString &anahtar);
// The keys of the eleven, in order.
QStringList pzmVarsayilanSutunlar();
// The catalogue's columns whose key is chosen, in catalogue order; finance ones only with karGor.
QList<PzmSutun> pzmGorunenSutunlar(const QStringList &secilen, bool karGor);

// "Fatura bekliyor", "Kesildi", …; a state without a label as given.
QString pzmCsvFaturaEtiketi(const QString &durum);
// "Gerçek veri", "Kısmen tahmini", "Tahmini"; any other key as given.
QString pzmDogrulukEtiketi(const QString &anahtar);

// "Sipariş No" and the chosen standard columns in catalogue order (finance ones only with finans),
// one line per row; "tutar", "net_kar" and "marj" are number cells. simdi is the clock the
// waiting text counts from.
QString pzmSiparisCsv(const QList<PzmSiparisSatiri> &satirlar, const QStringList &secilen, bool finans,
                      const QDateTime &simdi);
// "trendyol-siparisler-2025-03-14.csv".
QString pzmSiparisCsvAdi(const QString &kanal, const QDate &bugun);

// The store of the column choice: a list of texts per key (a channel key, or kGorunumAnahtari).
class PzmSutunDeposu {
public:
    static inline const QString kGorunumAnahtari = QStringLiteral("_siparis_gorunumu");
    virtual ~PzmSutunDeposu() = default;
    virtual std::optional<QStringList> oku(const QString &anahtar) const = 0;
    virtual void yaz(const QString &anahtar, const QStringList &liste) = 0;
};

// "pazaryeri_sutunlar.json" in the program's private data folder: one object whose values are lists
// of texts. Missing, unreadable, non-JSON and non-object content all read as empty; a write reads
// what is there, sets its key and replaces the whole file (private). Failures are dropped.
class PzmSutunDosyaDeposu : public PzmSutunDeposu {
public:
    explicit PzmSutunDosyaDeposu(QString dosya = varsayilanDosya());
    static QString varsayilanDosya();
    const QString &dosya() const { return dosya_; }
    std::optional<QStringList> oku(const QString &anahtar) const override;
    void yaz(const QString &anahtar, const QStringList &liste) override;

private:
    QString dosya_;
};

// The application's one store (replaceable by tests).
std::shared_ptr<PzmSutunDeposu> &pzmSutunDeposuProvider();

// A stored column list cleaned: the catalogue's keys in stored order; none when nothing usable.
std::optional<QStringList> pzmSutunlariOku(const std::optional<QStringList> &kayitli);
// The stored view: "kompakt" when the first element says so, "web" for any other element; none
// when there is no usable list.
std::optional<QString> pzmGorunumuOku(const std::optional<QStringList> &kayitli);

} // namespace tarvix
