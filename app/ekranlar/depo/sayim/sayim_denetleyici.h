#pragma once

#include "app/ekranlar/depo/sayim/sayim_saglayicilar.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DepoSayimIstemci;
class Kapsayici;

// The stock-count screen without a window: the query, the page it watches, the scan field's text
// and the scans waiting behind the one under way, the last line written, and the writes (line,
// correction, completion, cancellation, new count). Scans are queued, so a barcode read while an
// earlier one is answered is counted after it, never lost. A line whose answer never came reloads
// the page, so the user sees whether it counted; a completion or cancellation whose answer never
// came keeps its operation id, so trying it again can only bring back the first answer.
class SayimDenetleyici : public QObject {
    Q_OBJECT
public:
    // What the screen asks of its window; tests fill them with recordings.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata;
        std::function<void(const QString &mesaj)> bildirim;
        std::function<QCoro::Task<std::optional<DepoKarti>>(QList<DepoKarti>)> adaySec;
        std::function<QCoro::Task<std::optional<double>>(SayimSatiri)> miktarDuzelt;
        // "dokunma" or "sifirla", none when cancelled.
        std::function<QCoro::Task<std::optional<QString>>(SayimBasligi, SayimOzeti, qint64 tahmin)> tamamla;
        std::function<QCoro::Task<bool>(SayimBasligi)> iptalOnayi;
        // The new count's id, none when cancelled.
        std::function<QCoro::Task<std::optional<qint64>>(QList<IdAd>)> yeniSayim;
    };

    SayimDenetleyici(Kapsayici &oturum, SayimSorgusu sorgu, Sorular sorular, QObject *ust = nullptr);
    ~SayimDenetleyici() override;

    const SayimSorgusu &sorgu() const { return sorgu_; }
    const SaglayiciDurumu<SayimSayfasi> &durum() const { return izleme_.durum(); }
    const SayimSayfasi *sayfa() const;
    const std::optional<SayimOkutma> &sonOkutma() const { return sonOkutma_; }
    bool mesgul() const { return mesgul_ > 0; }
    const QString &okutmaMetni() const { return okutmaMetni_; }
    qsizetype bekleyenOkutma() const { return kuyruk_.size(); }
    // A count is shown, it is open and the user may count.
    bool okutabilir() const;
    // What the completion dialog calls the products never scanned: lines with stock minus those counted.
    qint64 sayilmayanTahmini() const;

    void okutmaMetniDegisti(const QString &metin);
    // Enter in the scan field or "Okut": the field's barcode joins the queue, the field empties.
    void okut();
    QCoro::Task<> satir(qint64 kartId, double miktar, QString mod = QStringLiteral("add"));
    QCoro::Task<> satirDuzelt(SayimSatiri satir);
    QCoro::Task<> iptal();
    QCoro::Task<> tamamla();
    QCoro::Task<> yeniSayim();
    void sayimSec(qint64 id);
    void listeSec(const QString &liste);
    void tazele();

Q_SIGNALS:
    void degisti();
    // The scan field should take the focus.
    void odakIstendi();

private:
    void izle();
    QCoro::Task<> kuyruguIsle();
    // After a failure the barcode goes back for a correction, unless something new was typed.
    void geriKoy(const QString &barkod);
    void hataGoster(const QString &mesaj, const QString &yedek);
    QString kalici(const QString &anahtar);
    // Ends the count (completion or cancellation): the write under the id kept for anahtar, then
    // the server's message (tamam when it gives none) and a reload; a lost answer reloads too.
    using Kapanis = std::function<QCoro::Task<QString>(DepoSayimIstemci &, QString kimlik)>;
    QCoro::Task<> kapat(QString anahtar, Kapanis yaz, QString tamam);

    Kapsayici &oturum_;
    SayimSorgusu sorgu_;
    Sorular sorular_;
    SayimSayfasiSaglayici::Izleme izleme_;
    std::optional<SayimOkutma> sonOkutma_;
    int mesgul_ = 0;
    QString okutmaMetni_;
    QStringList kuyruk_;
    bool okutuyor_ = false;
    // A completion or cancellation whose answer was lost: its operation id, by what it asked.
    QHash<QString, QString> bekleyenKimlikler_;
};

} // namespace tarvix
