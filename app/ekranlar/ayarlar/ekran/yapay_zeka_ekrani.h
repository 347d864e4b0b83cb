#pragma once

// "/ayarlar/yapay-zeka": outside AI applications on the company's MCP address: the tiles, the
// address with its copy button, the connected applications (the "Kullanıcı" column for a viewer
// who sees everyone's), a revocation behind the danger question with its row busy meanwhile, the
// log of changes the applications made and the security records of their calls.

#include "app/ekranlar/ayarlar/ekran/dis_erisim_ortak.h"

namespace tarvix {

class YapayZekaEkrani : public DisSayfa {
    Q_OBJECT
public:
    explicit YapayZekaEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~YapayZekaEkrani() override;

    QCoro::Task<> iptal(qint64 id);
    void adresiKopyala();

protected:
    QWidget *icerik(const Json &veri) override;
};

} // namespace tarvix
