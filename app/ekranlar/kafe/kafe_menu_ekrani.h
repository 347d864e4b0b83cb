#pragma once

// The cafe's menu management screen ("/zelpa-kafem/menu", "/zelpa-kafem/menu-yonetimi"): the
// category column, and the product pane with its search, station picker, filter chips or the
// selection bar, and the product table. Everything it shows comes from KafeMenuYonetim, and every
// write goes through it; the windows only answer. Each flow that waits for a window, a question
// or a write stops silently once the screen has gone.

#include "app/ekranlar/kafe/kafe_menu_yonetim.h"
#include "app/ekranlar/kafe/kafe_urun_duzenle.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/ikon.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeKabuk;
class KafeMenuTablosu;
class KafeMenuTabloBasligi;
class KfGirdi;
class KfYazi;

class KafeMenuEkrani : public QWidget {
    Q_OBJECT
public:
    // The windows, questions and toasts, replaced by tests.
    struct Kancalar {
        std::function<QCoro::Task<std::optional<KafeUrunTaslagi>>(QWidget *, KafeMenu,
                                                                  std::optional<KafeUrun>, qint64)>
            urunPenceresi{};
        std::function<QCoro::Task<std::optional<Json>>(QWidget *, std::optional<KafeKategori>)>
            kategoriPenceresi{};
        std::function<QCoro::Task<std::optional<QHash<qint64, double>>>(QWidget *, QList<KafeUrun>)>
            topluFiyat{};
        std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString metin, QString onay, bool tehlike)>
            onay{};
        std::function<void(QWidget *, QString baslik, DpxBildirimAyari)> bildirim{};
    };
    static Kancalar varsayilanKancalar(Kapsayici &oturum);

    explicit KafeMenuEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    KafeMenuEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust = nullptr);
    ~KafeMenuEkrani() override;

    // What the body shows: "yetki", "hata", "yukleniyor", "menu".
    const QString &govdeTuru() const { return govdeTuru_; }
    KafeKabuk *kabuk() const { return kabuk_; }
    KafeMenuTablosu *tablo() const { return tablo_; }
    KfGirdi *aramaKutusu() const { return arama_; }

    // The flows, as the controls start them (public for tests).
    QCoro::Task<> urunDuzenle(std::optional<KafeUrun> urun);
    QCoro::Task<> kategoriDuzenle(std::optional<KafeKategori> kategori);
    QCoro::Task<> anahtar(KafeUrun urun, std::optional<bool> aktif, std::optional<bool> qr);
    QCoro::Task<> urunSil(KafeUrun urun);
    QCoro::Task<> kategoriSil(KafeKategori kategori);
    QCoro::Task<> topluDurum(std::optional<bool> aktif, std::optional<bool> qr);
    QCoro::Task<> topluFiyat();
    QCoro::Task<> sirala(QString tur, QList<qint64> idler);
    void urunKaydir(qint64 urunId, int yon);
    void kategoriKaydir(qint64 kategoriId, int yon);
    // A category's drag from its grip ended at that point of the screen.
    void kategoriBirak(qint64 kategoriId, QPoint nokta);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    void goster();
    void basligiGuncelle();
    void kategorileriKur();
    void aracCubugunuKur();
    void seritKur();
    void urunGovdesiniKur();
    void sutunlariGuncelle();
    void bildir(const QString &baslik, const QString &alt = {}, bool hata = false);
    // "Temizle" and "Süzgeçleri temizle": the search text and every filter go.
    void suzgecleriTemizle();
    // A bulk change's outcome: the count done with that text ("%1" the count), else what failed.
    void topluSonucuBildir(const KafeTopluSonuc &sonuc, const QString &tamam);
    QList<KafeUrun> aramaListesi() const;
    bool suruklemeIzni() const;

    Kapsayici &oturum_;
    Kancalar kancalar_;
    KafeMenuYonetim *yonetim_ = nullptr;
    KafeKabuk *kabuk_ = nullptr;
    QVBoxLayout *govdeDizisi_ = nullptr;
    QString govdeTuru_;
    QWidget *panolar_ = nullptr;
    QVBoxLayout *kategoriDizisi_ = nullptr;
    QString kategoriImzasi_;
    QList<std::pair<qint64, QPointer<QWidget>>> kategoriSatirlari_;
    QWidget *kategoriSutunu_ = nullptr;
    QWidget *urunPanosu_ = nullptr;
    KfGirdi *arama_ = nullptr;
    QHBoxLayout *aramaSonu_ = nullptr;
    QWidget *istasyonYeri_ = nullptr;
    QHBoxLayout *istasyonDizisi_ = nullptr;
    QString istasyonImzasi_;
    KfYazi *sayac_ = nullptr;
    QVBoxLayout *seritDizisi_ = nullptr;
    QString seritImzasi_;
    QVBoxLayout *urunDizisi_ = nullptr;
    QString urunGovdesiImzasi_;
    KafeMenuTabloBasligi *tabloBasligi_ = nullptr;
    KafeMenuTablosu *tablo_ = nullptr;
    QString baslikImzasi_;
    std::optional<bool> aramaDolu_;
    QList<KafeUrun> gorunen_;
    QList<KafeUrun> aranan_;
};

} // namespace tarvix
