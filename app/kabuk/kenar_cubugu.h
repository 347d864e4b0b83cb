#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QScrollArea;
class QVariantAnimation;

namespace tarvix {

class DestekKarti;
struct ModulRozeti;
class Kapsayici;
class KenarAcilirPanel;
class KenarBasligi;
class KenarDar;
class KenarListesi;
class MenuDurumu;
class SeciliRota;
class TokensizIstemci;
class UstCubukOzetiNotifier;
class YazilimKarti;

// The left-hand column of the main shell: the company header, the server's menu as groups,
// modules and sub items (or, narrow, as an icon rail with pop-ups), and the support and software
// cards. It follows the menu, the route, the narrow flag, the top-bar summary and the live
// support count; every click ends in a navigation, a web-panel page or a folding sub list.
class KenarCubugu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 216;
    static constexpr int kRayGenisligi = 64;
    static constexpr int kGenislikMs = 220;
    static constexpr int kKapanmaMs = 200;

    explicit KenarCubugu(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~KenarCubugu() override;

    bool dar() const { return dar_; }
    // The module whose sub list is folded out in the wide form.
    const std::optional<QString> &genisletilen() const { return genisletilen_; }
    // The rail's open pop-up and its module, or none.
    KenarAcilirPanel *acilirPanel() const;
    std::optional<QString> acilirModul() const { return acilirModul_; }
    bool kapanmaBekliyor() const { return kapanma_.isActive(); }

    KenarListesi *liste() const { return liste_; }
    KenarBasligi *baslik() const { return baslik_; }
    DestekKarti *destekKarti() const { return destek_; }
    YazilimKarti *yazilimKarti() const { return yazilim_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenidenKur(bool animasyon = true);
    void rotaDegisti(const QString &rota);
    void darDegisti(bool dar);
    void modulTikla(int modulIndeksi);
    void acilirGoster(int modulIndeksi, const QRectF &kutu);
    void acilirKapatPlanla();
    void acilirKapat();
    void altAlaniKur();
    void icerigiYerlestir();
    void kaydirmaCubugu(bool gorunur);

    Kapsayici &kapsayici_;
    MenuDurumu &menu_;
    SeciliRota &rota_;
    KenarDar &darBayragi_;
    UstCubukOzetiNotifier &ozet_;
    const ModulRozeti *destekRozeti_; // the support module's count; null without one

    bool dar_ = false;
    std::optional<QString> genisletilen_;
    QPointer<KenarAcilirPanel> acilir_;
    std::optional<QString> acilirModul_;
    QTimer kapanma_;
    int genisKaydirma_ = 0;
    int rayKaydirma_ = 0;

    TokensizIstemci *gorseller_;
    QWidget *icerik_;
    QWidget *cizgi_;
    KenarBasligi *baslik_;
    QScrollArea *kaydirma_;
    KenarListesi *liste_;
    QWidget *altAlan_;
    DestekKarti *destek_;
    QWidget *bosluk_;
    YazilimKarti *yazilim_;
    QVariantAnimation *genislik_;
};

} // namespace tarvix
