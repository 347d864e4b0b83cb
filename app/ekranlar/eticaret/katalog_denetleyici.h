#pragma once

// The catalogue screen without its window: the watched catalogue (the last one kept while a reload
// runs and after it fails), the rights, the search over the tree and the brands (Turkish case on
// both sides), the closed branches, the tree's rows, the counts, the deletes running, and the
// flows that open the dialogs and delete. Questions, toasts and dialogs go through
// KatalogDiyaloglar, so the flows run without a window in tests.

#include "app/ekranlar/eticaret/katalog_veri.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

struct KatalogDiyaloglar {
    struct Onay {
        QString baslik, dugme;
        QStringList maddeler{};
    };
    std::function<QCoro::Task<bool>(Onay onay)> onay;
    std::function<void(QString mesaj, QString alt, bool hata)> bildirim;
    // The dialogs: the text they close with after a write, or none.
    std::function<QCoro::Task<std::optional<QString>>(KtKatalog katalog, qint64 ustId)> kategoriAc;
    std::function<QCoro::Task<std::optional<QString>>(KtKatalog katalog, qint64 id)> kategoriDuzenle;
    std::function<QCoro::Task<std::optional<QString>>(std::optional<KtMarka> marka)> marka;
};

// One row of the tree as the table shows it.
struct KtAgacSatiri {
    KtKategori kategori{};
    int derinlik = 0;
    bool cocuklu = false;
    bool acik = false;
};

// A dialog's text as a toast: the first line, and the others joined by single spaces.
std::pair<QString, QString> ktBildirimMetni(const QString &metin);

class KatalogDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnDerin = 30;

    KatalogDenetleyici(Kapsayici &oturum, KatalogDiyaloglar diyaloglar, QObject *ust = nullptr);
    ~KatalogDenetleyici() override;

    const std::optional<KtKatalog> &katalog() const { return katalog_; }
    bool yukleniyor() const;
    std::exception_ptr hata() const;
    void yenile();

    // "ecommerce.edit" of the signed-in user, unless the server refused it in this sign-in.
    bool duzenleyebilir() const;
    // And the catalogue has the Zelpa summary: the server takes category writes.
    bool kategoriDuzenleyebilir() const;

    void aramaKoy(const QString &metin);
    const QString &arama() const { return arama_; }
    // Branches: open or close one (only while no search is in force), all open, all closed.
    void degistir(qint64 id);
    void tumunuAc();
    void tumunuKapat();
    bool kapali(qint64 id) const { return kapali_.contains(id); }

    // The tree's rows: a search opens every branch that leads to a match and hides the rest;
    // rows below depth 30 are never shown.
    QList<KtAgacSatiri> satirlar() const;
    // "N kategori · L en alt · [U en alt Zelpa bağsız · ]P pasif"
    QString altBaslik() const;
    bool cocuklu(qint64 id) const;
    // The brands the search finds, in the catalogue's order; those without an address in all.
    QList<KtMarka> gorunenMarkalar() const;
    int adressizMarkaSayisi() const;

    bool kategoriSiliniyor(qint64 id) const;
    bool markaSiliniyor(qint64 id) const;

    // The flows.
    QCoro::Task<> kategoriAc(qint64 ustId = 0);
    QCoro::Task<> kategoriDuzenle(KtKategori kategori);
    QCoro::Task<> kategoriSil(KtKategori kategori);
    QCoro::Task<> markaPenceresi(std::optional<KtMarka> marka);
    QCoro::Task<> markaSil(KtMarka marka);

Q_SIGNALS:
    void degisti();

private:
    void katalogGeldi();
    QCoro::Task<> sonucuGoster(std::optional<QString> metin);
    // A delete as the row action: asked first, the thing ("kategori:4", "marka:1") marked busy while
    // sil runs, then the catalogue read again and the server's message shown, or the failure under
    // hataBasligi.
    using Silici = QCoro::Task<QString> (KatalogIstemci::*)(qint64, QString) const;
    QCoro::Task<> _sil(KatalogDiyaloglar::Onay soru, QString anahtar, qint64 id, Silici sil,
                       QString hataBasligi);
    QCoro::Task<SatirYaniti> _silGonder(qint64 id, Silici sil);

    Kapsayici &oturum_;
    KatalogDiyaloglar d_;
    SaglayiciAilesi<int, KtKatalog>::Izleme izleme_;
    std::optional<KtKatalog> katalog_;
    // Made once per catalogue: the tree, each category's parent and its search text.
    QHash<qint64, QList<KtKategori>> agac_;
    QHash<qint64, qint64> ustler_;
    QList<QString> aramaMetinleri_;
    QString arama_;
    QSet<qint64> kapali_;
    SatirMesgulleri *silinenler_;
};

} // namespace tarvix
