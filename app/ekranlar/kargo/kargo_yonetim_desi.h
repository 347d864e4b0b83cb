#pragma once

// The products' desi: the stock cards' summary card with the list to fill in and the upload
// (preview, then "Kartlara yaz" sending the parsed rows back unedited), and the equalising of
// the web store's product desi from the cards. The flows work without their windows.

#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class AzIstemci;
class DpxDugme;

// A value of the upload's examples: "evet"/"hayır" for "desi_manuel", "—" for none, else three
// decimals at most with "," (12.3456 → "12,346", 30.0 → "30").
QString kgDesiDegeri(const std::string &anahtar, const Json &deger);

class KgUrunDesiAkisi : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kSinir = 10LL * 1024 * 1024;
    using Onay = std::function<QCoro::Task<bool>(QString baslik, QString dugme, QString metin)>;

    KgUrunDesiAkisi(AzIstemci &istemci, QWidget *baglam, Onay onay, QObject *ust = nullptr);

    const std::optional<Json> &onizleme() const { return durum_.onizleme; }
    const QString &hata() const { return durum_.hata; }
    const QString &dosyaAdi() const { return durum_.dosyaAdi; }
    bool mesgul() const { return durum_.mesgul; }
    qint64 guncellenecek() const;
    // "Kartlara yaz", or "<n> karta yaz".
    QString birincilEtiket() const;
    QStringList ornekler() const;
    // "İlk <n> değişiklik gösteriliyor." when fewer examples came than cards change.
    QString ornekNotu() const;

    QCoro::Task<> sec();
    // The cards written, none when nothing was written (the error is the flow's or was shown).
    QCoro::Task<std::optional<qint64>> uygula();

Q_SIGNALS:
    void degisti();
    void yazilamadi(const QString &mesaj);

private:
    AzIstemci &istemci_;
    QWidget *baglam_;
    Onay onay_;
    KgDosyaOnizlemesi durum_;
};

class KgDesiEsitleAkisi : public QObject {
    Q_OBJECT
public:
    using Onay = std::function<QCoro::Task<bool>(QString baslik, QString dugme, QString metin, bool tehlike)>;

    KgDesiEsitleAkisi(AzIstemci &istemci, Onay onay, QObject *ust = nullptr);

    const QString &kaynak() const { return kaynak_; }
    bool farkliDa() const { return farkli_; }
    const std::optional<Json> &onizleme() const { return onizleme_; }
    const QString &hata() const { return hata_; }
    bool mesgul() const { return mesgul_; }
    qint64 sayac(const char *ad) const;
    // "doldur", plus "farkli" while overwriting.
    qint64 adet() const;
    // "Eşitle", or "<n> ürünü eşitle".
    QString birincilEtiket() const;

    void farkliAyarla(bool farkli);
    // A new source loads again; a reply to a superseded load is dropped.
    QCoro::Task<> kaynakAyarla(QString kaynak);
    QCoro::Task<> yukle();
    // The store's products written, none when nothing was written.
    QCoro::Task<std::optional<qint64>> esitle();

Q_SIGNALS:
    void degisti();
    void yazilamadi(const QString &mesaj);

private:
    AzIstemci &istemci_;
    Onay onay_;
    QString kaynak_ = QStringLiteral("ucretli");
    bool farkli_ = false;
    std::optional<Json> onizleme_;
    QString hata_;
    bool mesgul_ = false;
    quint64 yukleme_ = 0;
};

// The dialogs: the upload gives the cards written, the equalising true after a write.
QCoro::Task<std::optional<qint64>> kgUrunDesiPenceresi(QWidget *baglam, AzIstemci &istemci);
QCoro::Task<bool> kgDesiEsitlePenceresi(QWidget *baglam, AzIstemci &istemci);

// The stock cards' desi card: the summary, the scope, "Listeyi indir", and in write mode the
// upload; after an upload, the offer to equalise when the host gives one.
class KgUrunDesiKarti : public QWidget {
    Q_OBJECT
public:
    KgUrunDesiKarti(AzIstemci &istemci, bool yazabilir, std::function<void()> esitle, QWidget *ust = nullptr);
    void ayarla(bool yazabilir, std::function<void()> esitle);
    QCoro::Task<> ozetiYukle();

private:
    void ciz();
    QCoro::Task<> sablon();
    QCoro::Task<> yukleme();

    AzIstemci &istemci_;
    bool yazabilir_;
    std::function<void()> esitle_;
    std::optional<Json> ozet_;
    QString kapsam_ = QStringLiteral("eksik");
    bool indiriliyor_ = false;
    QLabel *ozetSatiri_;
    QWidget *dugmeler_;
    DpxDugme *indir_;
    DpxDugme *yukle_;
};

} // namespace tarvix
