#pragma once

#include "app/ekranlar/depo/depo_yazma_akisi.h"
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
// the page, so the user sees whether it counted. A completion or cancellation (the posting) is a
// warehouse write flow under the pending key "sayim-kapanis": on disk before the send, an open
// outcome read back from the count's status and shown on the band until the user settles it
// ("Kaydedilmiş", or the same write again under the same id); another ending meanwhile reads the
// open one back first; the screen opened again (after a crash too) settles what was left.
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

    using KapanisAkisi = DepoYazmaAkisi<QString>;
    static inline const QString kAnahtar = QStringLiteral("sayim-kapanis");
    KapanisAkisi &kapanisAkisi() const { return *akis_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    // The open ending's text, empty while none is open.
    QString belirsizMetni() const;
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();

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
    // Ends the count (completion or cancellation) through the flow: then the server's message
    // (tamam when it gives none) and a reload; an open outcome reloads too and stays on the band.
    QCoro::Task<> kapat(Json govde, QString tamam);
    QCoro::Task<> bekleyeniAl();
    void kapanisBitti(const QString &tamam);

    Kapsayici &oturum_;
    SayimSorgusu sorgu_;
    Sorular sorular_;
    SayimSayfasiSaglayici::Izleme izleme_;
    std::optional<SayimOkutma> sonOkutma_;
    int mesgul_ = 0;
    QString okutmaMetni_;
    QStringList kuyruk_;
    bool okutuyor_ = false;
    KapanisAkisi *akis_ = nullptr;
};

} // namespace tarvix
