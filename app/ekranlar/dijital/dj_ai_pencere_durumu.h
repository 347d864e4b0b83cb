#pragma once

// The AI post window's state and rules without a window: what the brief holds, its checks, the
// draft and picture bodies, the two requests one at a time (the picture after a good draft), the
// partial result when the picture fails, another picture over the product's next photo, the
// product search, the own reference picture's upload and the result handed back. The window
// (dijital_ai_penceresi) draws it; tests drive it over the stand-in.

#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DijitalIstemci;

enum class DjAiAsama { form, uretim, sonuc, hata };
enum class DjUretimAdimi { metin, gorsel };

// A product's name as the AI window shows it: its name, or "Ürün #<id>" when it has none.
QString djAiUrunAdi(const DjUrun &u);
// The text's length in user-perceived characters (an emoji or a letter with its marks is one).
int djKarakterSayisi(const QString &metin);
// The text cut to its first n user-perceived characters.
QString djKarakterKes(const QString &metin, int n);

// Its list is the product search (the whole list of a search text in one read): the pause, the
// newest search winning and the products shown staying while the next search runs are the list
// base's; the fields below show them to the window.
class DjAiPencereDurumu : public SayfaliListe<QString, QList<DjUrun>, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    using UrunAramasi = SayfaliListe<QString, QList<DjUrun>, SayfaliListeModu::tumu>;

    // The server calls the state makes; the window gives the agency client's.
    struct Istekler {
        std::function<QCoro::Task<DjAiTaslak>(Json govde)> taslak;
        std::function<QCoro::Task<DjMedya>(Json govde)> gorsel;
        std::function<QCoro::Task<QList<DjUrun>>(QString q)> urunler;
        // An own picture's upload under the request id the file keeps.
        std::function<QCoro::Task<DjMedya>(QString yol, QString kimlik)> yukle;
    };
    static Istekler istemciden(const DijitalIstemci &istemci);

    static constexpr int kKonuSiniri = 180;
    static constexpr int kDetaySiniri = 900;
    static constexpr int kCagriSiniri = 120;
    static constexpr qint64 kGorselBoyu = 31457280; // 30 MiB
    static constexpr int kAramaBeklemesiMs = 320;
    static inline const QString kGorselKonusu = QStringLiteral("Paylaşılan görsele uygun sosyal medya metni");

    DjAiPencereDurumu(qint64 marka, const QString &platform, const QString &tur, Istekler istekler,
                      QObject *ust = nullptr);
    ~DjAiPencereDurumu() override;

    // The brief.
    qint64 marka = 0;
    QString platform, tur, oran, amac, ton, dil;
    QString konu, detay, cagri;
    bool hashtagEkle = true, gorselUret = true, altMetinUret = true;
    std::optional<QString> formHatasi;
    // The own reference picture.
    std::optional<DjMedya> referans;
    bool yukleniyor = false;
    std::optional<QString> yuklemeHatasi;
    bool suruklemede = false;
    // The product reference.
    std::optional<DjUrun> urun;
    std::optional<QList<DjUrun>> urunListesi; // none: never loaded
    bool urunYukleniyor = false;
    std::optional<QString> urunHatasi;
    int aramaSayaci = 0; // product searches sent
    // The run and its result.
    DjAiAsama asama = DjAiAsama::form;
    DjUretimAdimi adim = DjUretimAdimi::metin;
    bool gorselPlanli = false;
    std::optional<DjAiTaslak> taslak;
    std::optional<DjMedya> uretilenGorsel;
    std::optional<DjAiGorselIstegi> sonBasarili, sonDenenen;
    std::optional<DjHata> uretimHatasi, gorselHatasi;
    // Every request the state sent, in order ("taslak", "gorsel", "urunler", "yukle"), for tests.
    QStringList gonderilenler;

    // The trimmed topic; without one and with an own picture, kGorselKonusu.
    QString konuMetni() const;
    // The first failing rule's message; none when the brief may go.
    std::optional<QString> dogrula() const;
    Json taslakGovde() const;
    DjAiGorselIstegi gorselIstegiKur(const QString &gorselFikri) const;

    // Generate: the checks, then the draft and, when asked, the picture.
    QCoro::Task<> uret();
    QCoro::Task<> metinVeGorsel();
    QCoro::Task<> gorselCalistir(DjAiGorselIstegi istek);
    // The picture again after it failed (same product photo), or another one over the next photo.
    QCoro::Task<> gorselTekrar();
    QCoro::Task<> gorselYenile();
    void formaDon();

    // What the bottom bar offers in the result.
    bool gorselTekrarVar() const;
    bool gorselYenileVar() const;
    bool yalnizMetin() const;
    // The result to hand back; none without a draft.
    std::optional<DjAiSonucu> sonuc() const;

    void markaSec(qint64 id);
    // A click on a product: the chosen one again clears the choice.
    void urunSec(const DjUrun &u);
    void urunKaldir();
    void konuAyarla(const QString &metin);
    // The product search: one character keeps the list; otherwise after the pause (or at once).
    void urunleriGetir(const QString &metin, bool hemen);
    // An own picture: the type and size checks, then the upload.
    QCoro::Task<> referansYukle(QString yol);
    void referansKaldir();
    // Why a local file may not be uploaded; none when it may.
    static std::optional<QString> dosyaDenetle(const QString &yol);

    // The window went: nothing more is sent and late replies change nothing.
    void kapat();
    bool kapandi() const { return kapandi_; }

protected:
    QString aramaMetniOku(const QString &q) const override { return q; }
    void aramaUygula(const QString &metin) override { urunAra(metin); }
    qsizetype satirSayisi(const QList<DjUrun> &l) const override { return l.size(); }

private:
    QCoro::Task<QList<DjUrun>> urunleriOku(QString q);
    void urunAra(const QString &metin);
    // The product fields follow the list.
    void urunleriAynala();

    Istekler istekler_;
    bool kapandi_ = false;
    QString yuklemeYolu_, yuklemeKimligi_;
};

} // namespace tarvix
