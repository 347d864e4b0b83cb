#pragma once

// The picture regeneration window: the composer hands it a kept picture request, it sends that
// at once, shows the scene while the server works and closes with the new picture; after a
// failure it offers "Tekrar dene" (the same body and product photo) and "Kapat".

#include "app/ekranlar/dijital/dj_ai_pencere_durumu.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class DijitalAiUretimSahnesi;
class DjSahneSaati;
class DpxDugme;
class Kapsayici;

class DijitalGorselYenidenPencere : public QWidget {
    Q_OBJECT
public:
    using Gonderim = std::function<QCoro::Task<DjMedya>(Json govde)>;
    static constexpr int kEnFazlaGenislik = 520;

    DijitalGorselYenidenPencere(DjAiGorselIstegi istek, Gonderim gonderim, QWidget *ust = nullptr,
                                DjSahneSaati *saat = nullptr);
    ~DijitalGorselYenidenPencere() override;

    bool calisiyor() const { return calisiyor_; }
    const std::optional<DjHata> &hata() const { return hata_; }
    const std::optional<DjMedya> &sonuc() const { return *cikis_; }
    int gonderimSayisi() const { return gonderimSayisi_; }
    DijitalAiUretimSahnesi *sahne() const { return sahne_; }
    DpxDugme *tekrarDugmesi() const { return tekrar_; }
    DpxDugme *kapatDugmesi() const { return kapat_; }

    QCoro::Task<> calistir();
    QCoro::Task<> tekrar();
    bool kapatmaIzni();
    void kapat();

    static QCoro::Task<std::optional<DjMedya>> ac(QWidget *baglam, DijitalGorselYenidenPencere *pencere);

    QSize sizeHint() const override { return {kEnFazlaGenislik, QWidget::sizeHint().height()}; }

protected:
    void showEvent(QShowEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void ciz();

    DjAiGorselIstegi istek_;
    Gonderim gonderim_;
    DjSahneSaati *saat_;
    bool calisiyor_ = true;
    bool basladi_ = false;
    bool kapandi_ = false;
    int gonderimSayisi_ = 0;
    std::optional<DjHata> hata_;
    std::shared_ptr<std::optional<DjMedya>> cikis_ = std::make_shared<std::optional<DjMedya>>();
    QWidget *govde_ = nullptr;
    DijitalAiUretimSahnesi *sahne_ = nullptr;
    DpxDugme *tekrar_ = nullptr;
    DpxDugme *kapat_ = nullptr;
};

// Opens the window for the request over baglam; the new picture, or none when it was closed
// without one.
QCoro::Task<std::optional<DjMedya>> dijitalAiGorselYenidenUret(QWidget *baglam, Kapsayici &oturum,
                                                               DjAiGorselIstegi istek);

} // namespace tarvix
