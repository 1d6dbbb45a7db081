<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>zentro</name>
        <message>
            <source> ZENTRO - Sistemas Corporativos</source>
            <translation> ZENTRO - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>%1 , Recurso não encontrado/não cadastrado</source>
            <translation>%1 , resource not found/not registered</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>%1 não informada.</source>
            <translation>%1 not given.</translation>
        </message>
        <message>
            <source>%1 não informado(a).</source>
            <translation>%1 not given.</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Adds</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>&amp;Desfazer Fechar</source>
            <translation>&amp;Undo Close</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>Fi&amp;lter</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Identical</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Print</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Upper Case</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modify</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Não</source>
            <translation>&amp;No</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;PDF</source>
            <translation>P&amp;DF</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Search</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;Sim</source>
            <translation>&amp;Yes</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Table</translation>
        </message>
        <message>
            <source>'%1' não é um valor inteiro válido</source>
            <translation>'%1' is not a valid whole number</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <translation>'%1' is not a valid date</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>&lt;Inserir um Título&gt;</source>
            <translation>&lt;Insert a title&gt;</translation>
        </message>
        <message>
            <source>A conexão do registro de integração da API ECOTRACE não foi informada.</source>
            <translation>The connection for the ECOTRACE API integration log was not given.</translation>
        </message>
        <message>
            <source>A CorvaneAPI não confirmou o recebimento (%1) e não informou o motivo.</source>
            <translation>CorvaneAPI did not confirm the receipt (%1) and gave no reason.</translation>
        </message>
        <message>
            <source>A CorvaneAPI não respondeu e pode ter recebido os dados enviados; confira com o suporte antes de repetir a operação.</source>
            <translation>CorvaneAPI did not answer and may have received the data sent; check with support before repeating the operation.</translation>
        </message>
        <message>
            <source>A empresa %1 não tem parâmetros cadastrados (ZENTRO_PEC.PARAMETROS); sem eles a escala de abate não pode ser impressa.</source>
            <translation>Company %1 has no parameters row (ZENTRO_PEC.PARAMETROS); without it the slaughter schedule cannot be printed.</translation>
        </message>
        <message>
            <source>A empresa da Ordem de Compra está com o parâmetro "Habilitado Exportação para União Européia" marcado.
É obrigatório informar a PROCEDÊNCIA neste caso.</source>
            <translation>The purchase order's company has the setting "Habilitado Exportação para União Européia" on.
The ORIGIN must be given in this case.</translation>
        </message>
        <message>
            <source>A escala de %1 de todas as linhas será retirada da API de Integração.</source>
            <translation>The schedule of %1 of every line will be withdrawn from the Integration API.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 já está fechada; nada foi enviado nem gravado.</source>
            <translation>The slaughter schedule of %1 is already closed; nothing was sent or saved.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 já foi exportada.</source>
            <translation>The slaughter schedule of %1 has already been exported.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não está fechada; não há fechamento a desfazer.</source>
            <translation>The slaughter schedule of %1 is not closed; there is no closing to undo.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não tem lotes nesta empresa e linha; nada foi enviado nem gravado.</source>
            <translation>The slaughter schedule of %1 has no lots for this company and line; nothing was sent or saved.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não tem lotes para exportar.</source>
            <translation>The slaughter schedule of %1 has no lots to export.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. A renumeração dos lotes foi gravada, mas a escala não foi fechada; feche-a novamente em instantes.</source>
            <translation>The schedule is being changed at another workstation. The renumbering of the lots was saved, but the schedule was not closed; close it again in a moment.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Nada foi excluído; tente novamente em instantes.</source>
            <translation>The schedule is being changed at another workstation. Nothing was deleted; try again in a moment.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Nada foi gravado; tente novamente em instantes.</source>
            <translation>The schedule is being changed at another workstation. Nothing was saved; try again in a moment.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. O lote foi gravado, mas o curral não foi alocado; tente novamente em instantes.</source>
            <translation>The schedule is being changed at another workstation. The lot was saved, but the pen was not allocated; try again in a moment.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. O que já tinha sido gravado foi mantido; o restante não foi gravado. Confira os dados lidos novamente.</source>
            <translation>The schedule is being changed at another workstation. What had already been saved was kept; the rest was not saved. Check the data read again.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Suas alterações foram mantidas; grave novamente em instantes.</source>
            <translation>The schedule is being changed at another workstation. Your changes are kept; save again in a moment.</translation>
        </message>
        <message>
            <source>A exportação da escala não está disponível: o usuário INAC não existe.</source>
            <translation>Exporting the schedule is not available: the INAC user does not exist.</translation>
        </message>
        <message>
            <source>A fonte dos relatórios não foi encontrada: %1. Instale o pacote fonts-dejavu-core.</source>
            <translation>The reports' font was not found: %1. Install the fonts-dejavu-core package.</translation>
        </message>
        <message>
            <source>A grade não está ligada a uma consulta.</source>
            <translation>The grid is not linked to a query.</translation>
        </message>
        <message>
            <source>A janela de detalhe não recebeu a tabela do registro.</source>
            <translation>The detail window did not receive the record's table.</translation>
        </message>
        <message>
            <source>A porta "%1" da URL "%2" da API %3 (ZENTRO_MAT.INTEGRACAO_API, ID_INTEGRACAO_API %4) não é um número de porta. Por favor verifique o cadastro.</source>
            <translation>The port "%1" of the URL "%2" of the %3 API (ZENTRO_MAT.INTEGRACAO_API, ID_INTEGRACAO_API %4) is not a port number. Please check the record.</translation>
        </message>
        <message>
            <source>A resposta do serviço passou do limite de %1 e foi recusada.</source>
            <translation>The service's answer exceeded the limit of %1 and was refused.</translation>
        </message>
        <message>
            <source>A tabela do registro não está ligada a um banco de dados</source>
            <translation>The record's table is not linked to a database</translation>
        </message>
        <message>
            <source>A tela de escala de abate não está disponível nesta versão.</source>
            <translation>The slaughter schedule screen is not available in this version.</translation>
        </message>
        <message>
            <source>Abate Emergência</source>
            <translation>Emergency Slaughter</translation>
        </message>
        <message>
            <source>Abate Finalizado</source>
            <translation>Slaughter Finished</translation>
        </message>
        <message>
            <source>Adianta Ordem de Abate do Lote Selecinado</source>
            <translation>Moves the selected lot earlier in the slaughter order</translation>
        </message>
        <message>
            <source>Advertência</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Aguardando Currais</source>
            <translation>Awaiting Pens</translation>
        </message>
        <message>
            <source>Aguarde</source>
            <translation>Please wait</translation>
        </message>
        <message>
            <source>Alerta</source>
            <translation>Alert</translation>
        </message>
        <message>
            <source>Alocados para Abate</source>
            <translation>Allocated for Slaughter</translation>
        </message>
        <message>
            <source>Altera Escala Abate</source>
            <translation>Edit Slaughter Schedule</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Edits the current record</translation>
        </message>
        <message>
            <source>As colunas do relatório não cabem na largura do papel.</source>
            <translation>The report's columns do not fit the width of the paper.</translation>
        </message>
        <message>
            <source>ATENÇAO: A Escala será fechada, mas a sequencia de número de lotes não será refeita porque já possui cabeças abatidas!</source>
            <translation>ATTENTION: The schedule will be closed, but the lot number sequence will not be redone because heads have already been slaughtered!</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>ATENÇÃO!</source>
            <translation>ATTENTION!</translation>
        </message>
        <message>
            <source>ATENÇÃO!

Este lote já foi liberado para o Faturamento.
Para alterar a Alocação de Currais, desfaça a Liberação no programa de Ordem de Compra
Detalhes da Ordem de Compra, Aba Lote Abate, Grupo Preços do Lote</source>
            <translation>ATTENTION!

This lot has already been released for invoicing.
To change the pen allocation, undo the release in the purchase order program
Purchase order details, Slaughter Lot tab, Lot Prices group</translation>
        </message>
        <message>
            <source>ATENÇÃO!

O Recebimento Gado deste Lote ainda não foi fechado. Por favor feche-o antes de alocá-lo para o abate.</source>
            <translation>ATTENTION!

The cattle reception of this lot is not closed yet. Please close it before allocating it for slaughter.</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
            <translation>Attention! Origin %1 is not allowed because purchase order %2 has a reception whose signature is not checked or whose documentation was refused.</translation>
        </message>
        <message>
            <source>Atenção! Não é possível reabrir a Escala de Abate pois a mesma foi originada da API de Integração.</source>
            <translation>Attention! The slaughter schedule cannot be reopened because it came from the integration API.</translation>
        </message>
        <message>
            <source>Atenção! O Número de Lote informado não corresponde ao número de lote informado no Recebimento de Gado! Os lotes informados no recebimento são: %1!</source>
            <translation>Attention! The lot number given does not match the lot number given at the cattle reception! The lots given at the reception are: %1!</translation>
        </message>
        <message>
            <source>Atenção! Operação não permitida, para lotes rastreados é obrigatório informar a procedência.</source>
            <translation>Attention! Operation not allowed: traced lots must have an origin.</translation>
        </message>
        <message>
            <source>Atenção! URL não informada na API ECOTRACE</source>
            <translation>Attention! No URL given for the ECOTRACE API</translation>
        </message>
        <message>
            <source>ATENÇÃO: É necessário que os lotes de mesmo número fiquem na sequência! </source>
            <translation>ATTENTION: Lots with the same number must stay in sequence! </translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido</source>
            <translation>Authentication failed. Code: %1 Message: unknown error</translation>
        </message>
        <message>
            <source>Autenticação falhou. Código: %1 Mensagem: %2</source>
            <translation>Authentication failed. Code: %1 Message: %2</translation>
        </message>
        <message>
            <source>Autenticação falhou: %1</source>
            <translation>Authentication failed: %1</translation>
        </message>
        <message>
            <source>Autenticação falhou: resposta sem token: %1</source>
            <translation>Authentication failed: answer without a token: %1</translation>
        </message>
        <message>
            <source>Autenticação SMGEO - %1</source>
            <translation>SMGEO authentication - %1</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Blocked</translation>
        </message>
        <message>
            <source>Bois</source>
            <translation>Steers</translation>
        </message>
        <message>
            <source>BUBALINOS</source>
            <translation>BUFFALOES</translation>
        </message>
        <message>
            <source>Bubalinos</source>
            <translation>Buffaloes</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Field</translation>
        </message>
        <message>
            <source>Campo obrigatório não informado: %1.</source>
            <translation>Required field not given: %1.</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Castrados</source>
            <translation>Castrated</translation>
        </message>
        <message>
            <source>Chegada</source>
            <translation>Arrival</translation>
        </message>
        <message>
            <source>Comando não disponível nesta versão.</source>
            <translation>Command not available in this version.</translation>
        </message>
        <message>
            <source>Comunicando com %1...</source>
            <translation>Contacting %1...</translation>
        </message>
        <message>
            <source>Comunicação cancelada pelo usuário.</source>
            <translation>Communication cancelled by the user.</translation>
        </message>
        <message>
            <source>Comunicação com a CorvaneAPI cancelada pelo usuário</source>
            <translation>Communication with CorvaneAPI cancelled by the user</translation>
        </message>
        <message>
            <source>Conector</source>
            <translation>Connector</translation>
        </message>
        <message>
            <source>Confira com o suporte antes de repetir a operação.</source>
            <translation>Check with support before repeating the operation.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Searches the whole contents of the field</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Searches the end of the field</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Searches the start of the field</translation>
        </message>
        <message>
            <source>CONTENDO</source>
            <translation>CONTAINS</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Contains</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Contents</translation>
        </message>
        <message>
            <source>Continuam fechadas aqui as linhas: %1.</source>
            <translation>These lines stay closed here: %1.</translation>
        </message>
        <message>
            <source>Copiar informações técnicas</source>
            <translation>Copy technical details</translation>
        </message>
        <message>
            <source>CPF não Informado</source>
            <translation>CPF not given</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Creates a new record</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Selection Criteria</translation>
        </message>
        <message>
            <source>Curral</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Do you save record?</translation>
        </message>
        <message>
            <source>Dados Insuficiente</source>
            <translation>Insufficient Data</translation>
        </message>
        <message>
            <source>Dados Insuficientes</source>
            <translation>Insufficient data</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Data Abate: </source>
            <translation>Slaughter Date: </translation>
        </message>
        <message>
            <source>Data Abate: %1</source>
            <translation>Slaughter Date: %1</translation>
        </message>
        <message>
            <source>Data de abate inválida na resposta do código de barras: %1</source>
            <translation>Invalid slaughter date in the barcode answer: %1</translation>
        </message>
        <message>
            <source>Data de Abate:</source>
            <translation>Slaughter Date:</translation>
        </message>
        <message>
            <source>Data do Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>Data do abate inválida: informe somente a data, no formato dd/mm/aaaa.</source>
            <translation>Invalid slaughter date: enter the date only, as dd/mm/yyyy.</translation>
        </message>
        <message>
            <source>Data do Abate:</source>
            <translation>Slaughter Date:</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>Invalid date!</translation>
        </message>
        <message>
            <source>Data inválida.</source>
            <translation>Invalid date.</translation>
        </message>
        <message>
            <source>Data inválida: %1. Digite dia, mês e ano (dd/mm/aaaa).</source>
            <translation>Invalid date: %1. Type day, month and year (dd/mm/yyyy).</translation>
        </message>
        <message>
            <source>Data Solicitação</source>
            <translation>Request Date</translation>
        </message>
        <message>
            <source>Data/hora do servidor é muito diferente do computador local.</source>
            <translation>The server's date/time is very different from the local computer's.</translation>
        </message>
        <message>
            <source>Date Abate</source>
            <translation>Slaughter Date</translation>
        </message>
        <message>
            <source>DENTRO</source>
            <translation>IN</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Deseja desfazer o fechamento da escala de abate de %1 ?</source>
            <translation>Do you want to undo the closing of the slaughter schedule of %1?</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Do you delete record?</translation>
        </message>
        <message>
            <source>Deseja exportar a escala de abate de %1 ?</source>
            <translation>Do you want to export the slaughter schedule of %1?</translation>
        </message>
        <message>
            <source>Deseja fechar a escala de abate de %1 ?</source>
            <translation>Do you want to close the slaughter schedule of %1?</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Clear All</translation>
        </message>
        <message>
            <source>Detalhes da Escala de Abate</source>
            <translation>Slaughter Schedule Details</translation>
        </message>
        <message>
            <source>DIFERENTE</source>
            <translation>NOT EQUAL</translation>
        </message>
        <message>
            <source>Disponíveis</source>
            <translation>Available</translation>
        </message>
        <message>
            <source>Documentação Recusada.</source>
            <translation>Documentation refused.</translation>
        </message>
        <message>
            <source>E</source>
            <translation>AND</translation>
        </message>
        <message>
            <source>E mais %1 propriedades sem monitoramento registrado.</source>
            <translation>And %1 more farms without recorded monitoring.</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>Expor&amp;t</translation>
        </message>
        <message>
            <source>Ecotrace</source>
            <translation>Ecotrace</translation>
        </message>
        <message>
            <source>Em Abate</source>
            <translation>Slaughtering</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>Under review</translation>
        </message>
        <message>
            <source>Emerg.</source>
            <translation>Emerg.</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Issued:</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Empresa %1 não cadastrada.</source>
            <translation>Company %1 is not registered.</translation>
        </message>
        <message>
            <source>ENTRE</source>
            <translation>BETWEEN</translation>
        </message>
        <message>
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Erro desconhecido.</source>
            <translation>Unknown error.</translation>
        </message>
        <message>
            <source>Erro inesperado no módulo de escala de abate.</source>
            <translation>Unexpected error in the slaughter schedule module.</translation>
        </message>
        <message>
            <source>Erro na requisição%1</source>
            <translation>Request error %1</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>Error in the selection criterion!</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>Filter error!</translation>
        </message>
        <message>
            <source>Escala de Abate</source>
            <translation>Slaughter Schedule</translation>
        </message>
        <message>
            <source>Escala de Abate - Previsão</source>
            <translation>Slaughter Schedule - Forecast</translation>
        </message>
        <message>
            <source>Escala de Abate - Recebidas</source>
            <translation>Slaughter Schedule - Received</translation>
        </message>
        <message>
            <source>Escala de abate de %1 exportada.</source>
            <translation>Slaughter schedule of %1 exported.</translation>
        </message>
        <message>
            <source>Escala de abate de %1 fechada.</source>
            <translation>Slaughter schedule of %1 closed.</translation>
        </message>
        <message>
            <source>Escala de abate de %1 reaberta.</source>
            <translation>Slaughter schedule of %1 reopened.</translation>
        </message>
        <message>
            <source>Escala Fechada</source>
            <translation>Schedule Closed</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Species</translation>
        </message>
        <message>
            <source>Este lote já foi liberado para o Faturamento.</source>
            <translation>This lot has already been released for invoicing.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de aberto aqui. Nada foi gravado e seus valores continuam na janela; saia sem gravar e abra o registro novamente para ver a versão atual.</source>
            <translation>This record was changed at another workstation after it was opened here. Nothing was saved and your values are still in the window; leave without saving and open the record again to see its current version.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de lido aqui. Nada foi excluído; confira a versão atual antes de excluí-lo.</source>
            <translation>This record was changed at another workstation after it was read here. Nothing was deleted; check the current version before deleting it.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de lido aqui. Nada foi gravado; confira os dados lidos novamente.</source>
            <translation>This record was changed at another workstation after it was read here. Nothing was saved; check the data read again.</translation>
        </message>
        <message>
            <source>Este registro foi excluído em outra estação de trabalho. Nada foi gravado e seus valores continuam na janela.</source>
            <translation>This record was deleted at another workstation. Nothing was saved and your values are still in the window.</translation>
        </message>
        <message>
            <source>Este registro foi excluído em outra estação de trabalho. Nada foi gravado.</source>
            <translation>This record was deleted at another workstation. Nothing was saved.</translation>
        </message>
        <message>
            <source>Este registro já foi excluído em outra estação de trabalho.</source>
            <translation>This record was already deleted at another workstation.</translation>
        </message>
        <message>
            <source>Este registro não pode ser excluído porque há registros que dependem dele (%1).</source>
            <translation>This record cannot be deleted because other records depend on it (%1).</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Deletes the current record</translation>
        </message>
        <message>
            <source>Exporta Dados para o INAC</source>
            <translation>Exports the data to INAC</translation>
        </message>
        <message>
            <source>Falha na Execução</source>
            <translation>Execution failed</translation>
        </message>
        <message>
            <source>Fec&amp;har</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>Fecha a escala de abate</source>
            <translation>Closes the slaughter schedule</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Closing</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Closes the window</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Closes the screen</translation>
        </message>
        <message>
            <source>Femeas</source>
            <translation>Females</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filters the data</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Filtro ativo: os totais contam o dia todo</source>
            <translation>Filter on: the totals count the whole day</translation>
        </message>
        <message>
            <source>FINALIZADO</source>
            <translation>ENDS WITH</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Ends with</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Ending with</translation>
        </message>
        <message>
            <source>Formato válido : DD/MM/AAAA</source>
            <translation>Valid format: DD/MM/YYYY</translation>
        </message>
        <message>
            <source>Fêmeas</source>
            <translation>Females</translation>
        </message>
        <message>
            <source>Gerando o relatório...</source>
            <translation>Building the report...</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Saves and closes the screen</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Saves and inserts a record</translation>
        </message>
        <message>
            <source>GTA</source>
            <translation>GTA</translation>
        </message>
        <message>
            <source>Hora</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Hora Abate</source>
            <translation>Slaughter Time</translation>
        </message>
        <message>
            <source>hora inválida (%1)</source>
            <translation>invalid time (%1)</translation>
        </message>
        <message>
            <source>IGUAL</source>
            <translation>EQUAL</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Prints the checking report</translation>
        </message>
        <message>
            <source>Imprimindo...</source>
            <translation>Printing...</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Prints the report</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactive</translation>
        </message>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Accounting Inconsistencies</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>Choose one of the states, "Ativo" or "Inativo"!</translation>
        </message>
        <message>
            <source>INICIADO</source>
            <translation>STARTS WITH</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Starts with</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Starting with</translation>
        </message>
        <message>
            <source>Inspetor da Rastreabilidade</source>
            <translation>Traceability Inspector</translation>
        </message>
        <message>
            <source>Inteiros</source>
            <translation>Intact</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invert Selection</translation>
        </message>
        <message>
            <source>Início:</source>
            <translation>Start:</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Go to page ...</translation>
        </message>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>The JSON to send is empty.</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Page Width</translation>
        </message>
        <message>
            <source>Legenda:</source>
            <translation>Key:</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Released</translation>
        </message>
        <message>
            <source>Libere os currais do lote antes de excluí-lo.</source>
            <translation>Release the lot's pens before deleting it.</translation>
        </message>
        <message>
            <source>Linha de Produção</source>
            <translation>Production Line</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Production Line</translation>
        </message>
        <message>
            <source>Linha Produção: </source>
            <translation>Production Line: </translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Report </translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Finds a record</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lot</translation>
        </message>
        <message>
            <source>Lote de abate %1 não cadastrado.</source>
            <translation>Slaughter lot %1 is not registered.</translation>
        </message>
        <message>
            <source>Lote de abate %1 não pertence à escala de %2.</source>
            <translation>Slaughter lot %1 does not belong to the schedule of %2.</translation>
        </message>
        <message>
            <source>Machos</source>
            <translation>Males</translation>
        </message>
        <message>
            <source>MAIOR</source>
            <translation>GREATER</translation>
        </message>
        <message>
            <source>MAIOR IGUAL</source>
            <translation>GREATER OR EQUAL</translation>
        </message>
        <message>
            <source>MENOR</source>
            <translation>LESS</translation>
        </message>
        <message>
            <source>MENOR IGUAL</source>
            <translation>LESS OR EQUAL</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Mensagem Retorno</source>
            <translation>Reply Message</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Lo&amp;wer Case</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Search Mode:</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoring</translation>
        </message>
        <message>
            <source>Monitoramento não localizado!</source>
            <translation>Monitoring not found!</translation>
        </message>
        <message>
            <source>Monitoramento não registrado:</source>
            <translation>Monitoring not recorded:</translation>
        </message>
        <message>
            <source>Monitoramento Propriedade Rural - CAR não Informado</source>
            <translation>Farm monitoring - CAR not given</translation>
        </message>
        <message>
            <source>NULO</source>
            <translation>NULL</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, contacte o Setor de TI!</source>
            <translation>The slaughter schedule could not be closed because communication failed! Please contact the IT department!</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1.</source>
            <translation>The file %1 could not be saved.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>The report could not be printed.</translation>
        </message>
        <message>
            <source>Não há espaço no disco do banco de dados: nada foi gravado. Libere espaço e grave novamente.</source>
            <translation>There is no space left on the database's disk: nothing was saved. Free some space and save again.</translation>
        </message>
        <message>
            <source>Não Liberado</source>
            <translation>Not Released</translation>
        </message>
        <message>
            <source>Não é possível incluir um novo Lote.
Todos os Currais Disponíveis para esta Ordem Compra já foram alocados ou esta Ordem de Compra ainda não foi recebida.</source>
            <translation>A new lot cannot be added.
Every pen available for this purchase order is already allocated, or this purchase order has not been received yet.</translation>
        </message>
        <message>
            <source>Número de solicitação inválido na resposta do serviço de monitoramento: %1</source>
            <translation>Invalid request number in the monitoring service's answer: %1</translation>
        </message>
        <message>
            <source>Número inválido.</source>
            <translation>Invalid number.</translation>
        </message>
        <message>
            <source>Número Ordem Compra</source>
            <translation>Purchase Order Number</translation>
        </message>
        <message>
            <source>Número TAC</source>
            <translation>TAC Number</translation>
        </message>
        <message>
            <source>O banco de dados está somente para leitura nesta estação: nada foi gravado.</source>
            <translation>The database is read-only at this workstation: nothing was saved.</translation>
        </message>
        <message>
            <source>O EcoTrace não respondeu (%1) e pode ter recebido os dados enviados; eles não foram enviados de novo.</source>
            <translation>EcoTrace did not answer (%1) and may have received the data sent; it was not sent again.</translation>
        </message>
        <message>
            <source>O lote foi gravado, mas o curral não foi alocado: ele foi alocado ou liberado em outra estação de trabalho. Escolha outro curral.</source>
            <translation>The lot was saved, but the pen was not allocated: it was allocated or released at another workstation. Choose another pen.</translation>
        </message>
        <message>
            <source>O lote foi gravado, mas o curral não foi alocado: ele não existe mais. Escolha outro curral.</source>
            <translation>The lot was saved, but the pen was not allocated: it no longer exists. Choose another pen.</translation>
        </message>
        <message>
            <source>O módulo de escala de abate não tem conexão com o banco de dados.</source>
            <translation>The slaughter schedule module has no connection to the database.</translation>
        </message>
        <message>
            <source>O módulo não foi iniciado.</source>
            <translation>The module has not been started.</translation>
        </message>
        <message>
            <source>O registro está bloqueado por outro usuário. Tente novamente em instantes.</source>
            <translation>The record is locked by another user. Try again in a moment.</translation>
        </message>
        <message>
            <source>O registro informado não existe no cadastro de referência (%1).</source>
            <translation>The record given does not exist in the reference records (%1).</translation>
        </message>
        <message>
            <source>O registro não está em inclusão nem em alteração. Nada foi gravado.</source>
            <translation>The record is not being added or changed. Nothing was saved.</translation>
        </message>
        <message>
            <source>O relatório %1 ainda não pode ser impresso nesta versão.</source>
            <translation>Report %1 cannot be printed in this version yet.</translation>
        </message>
        <message>
            <source>O relatório de inconsistências ainda não está disponível nesta versão.</source>
            <translation>The inconsistencies report is not yet available in this version.</translation>
        </message>
        <message>
            <source>O relatório de listagem não está disponível.</source>
            <translation>The listing report is not available.</translation>
        </message>
        <message>
            <source>O relatório não tem páginas para gravar.</source>
            <translation>The report has no pages to save.</translation>
        </message>
        <message>
            <source>O Serviço (%1) falhou. Código: %2 Mensagem: %3</source>
            <translation>The service (%1) failed. Code: %2 Message: %3</translation>
        </message>
        <message>
            <source>O Serviço (%1) falhou. Código: %2 Mensagem: Erro desconhecido</source>
            <translation>The service (%1) failed. Code: %2 Message: unknown error</translation>
        </message>
        <message>
            <source>O serviço de monitoramento respondeu HTTP %1: %2</source>
            <translation>The monitoring service answered HTTP %1: %2</translation>
        </message>
        <message>
            <source>O tempo limite de %1 ms terminou antes do envio a %2; nada foi enviado.</source>
            <translation>The time limit of %1 ms ran out before the send to %2; nothing was sent.</translation>
        </message>
        <message>
            <source>O.C</source>
            <translation>P.O.</translation>
        </message>
        <message>
            <source>Obs. Recebimento</source>
            <translation>Reception Notes</translation>
        </message>
        <message>
            <source>OBS:</source>
            <translation>NOTE:</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>Observação:</source>
            <translation>Remarks:</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <source>OC</source>
            <translation>P.O.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operator</translation>
        </message>
        <message>
            <source>Operação não permitida! Verifique se o proprietário e Propriedade Rural são os mesmos!</source>
            <translation>Operation not allowed! Check that the owner and the farm are the same!</translation>
        </message>
        <message>
            <source>Operação não permitida! Verifique se o proprietário e Propriedade Rural são os mesmos, ou se está tentando alocar Gado Rastreado e não Rastreado no mesmo lote!</source>
            <translation>Operation not allowed! Check that the owner and the farm are the same, or whether you are allocating traced and untraced cattle to the same lot!</translation>
        </message>
        <message>
            <source>Operação não permitida: o registro está relacionado a outros registros.</source>
            <translation>Operation not allowed: the record is related to other records.</translation>
        </message>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>Operation completed successfully!</translation>
        </message>
        <message>
            <source>Ordem %1, propriedade %2: %3</source>
            <translation>Order %1, farm %2: %3</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Purchase Order</translation>
        </message>
        <message>
            <source>Ordem de compra %1 não cadastrada.</source>
            <translation>Purchase order %1 is not registered.</translation>
        </message>
        <message>
            <source>Ordem de Compra %1 não encontrada na empresa %2!</source>
            <translation>Purchase order %1 not found in company %2!</translation>
        </message>
        <message>
            <source>Ordem de Compra Integração não Informada!</source>
            <translation>Integration purchase order not given!</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>OR</translation>
        </message>
        <message>
            <source>Ovinos</source>
            <translation>Sheep</translation>
        </message>
        <message>
            <source>Pag.: </source>
            <translation>Page: </translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paging</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Rancher</translation>
        </message>
        <message>
            <source>Pecuarista não encontrado para este domínio!</source>
            <translation>Rancher not found for this domain!</translation>
        </message>
        <message>
            <source>Pecuarista não localizado!</source>
            <translation>Rancher not found!</translation>
        </message>
        <message>
            <source>Pecuarista OC</source>
            <translation>P.O. Rancher</translation>
        </message>
        <message>
            <source>Pecuarista Ordem Compra</source>
            <translation>Purchase Order Rancher</translation>
        </message>
        <message>
            <source>Pecuarista Recebimento</source>
            <translation>Reception Rancher</translation>
        </message>
        <message>
            <source>Período Abate</source>
            <translation>Slaughter Period</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Live Weight</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Search </translation>
        </message>
        <message>
            <source>Porta de comunicação não detectada na url CorvaneAPI" Por favor verifique</source>
            <translation>No communication port found in the CorvaneAPI URL. Please check</translation>
        </message>
        <message>
            <source>Previsão</source>
            <translation>Forecast</translation>
        </message>
        <message>
            <source>Previsão Início</source>
            <translation>Forecast Start</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>First page</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Origin</translation>
        </message>
        <message>
            <source>Programado</source>
            <translation>Scheduled</translation>
        </message>
        <message>
            <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
            <translation>Farm not found for CAR %1! Please check</translation>
        </message>
        <message>
            <source>Propriedade Rual</source>
            <translation>Farm</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Farm</translation>
        </message>
        <message>
            <source>Propriedade Rural não encontrado para este domínio!</source>
            <translation>Farm not found for this domain!</translation>
        </message>
        <message>
            <source>Proprietário do Lote</source>
            <translation>Lot Owner</translation>
        </message>
        <message>
            <source>Propriodade Rural</source>
            <translation>Farm</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Page %1 of %2</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Whole Page</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Page:</translation>
        </message>
        <message>
            <source>Qt Aba</source>
            <translation>Slaug Qty</translation>
        </message>
        <message>
            <source>Qt Prev</source>
            <translation>Fcst Qty</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Qty</translation>
        </message>
        <message>
            <source>Qtde Aba</source>
            <translation>Slaug Qty</translation>
        </message>
        <message>
            <source>Qtde Cabeças</source>
            <translation>Head Count</translation>
        </message>
        <message>
            <source>Qtde Prev</source>
            <translation>Fcst Qty</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Quantidade Cabeça / Valor</source>
            <translation>Head Count / Value</translation>
        </message>
        <message>
            <source>Quantidade Cabeça / Valor @</source>
            <translation>Head Count / Value @</translation>
        </message>
        <message>
            <source>R"B": Rastreados com Declaração Modelo B</source>
            <translation>R"B": Traced with Form B declaration</translation>
        </message>
        <message>
            <source>R*: Rastreados com desclassificação Pré-Abate</source>
            <translation>R*: Traced, disqualified before slaughter</translation>
        </message>
        <message>
            <source>R: Rastreados</source>
            <translation>R: Traced</translation>
        </message>
        <message>
            <source>Rastreado</source>
            <translation>Traced</translation>
        </message>
        <message>
            <source>Recebimento</source>
            <translation>Reception</translation>
        </message>
        <message>
            <source>Recurso %1 não parametrizado na CorvaneAPI! Por farvor verifique</source>
            <translation>Resource %1 is not set up in CorvaneAPI! Please check</translation>
        </message>
        <message>
            <source>Recurso %1 não parametrizado na CorvaneAPI! Por forvor verifique</source>
            <translation>Resource %1 is not set up in CorvaneAPI! Please check</translation>
        </message>
        <message>
            <source>Registro duplicado: já existe um registro com os mesmos dados (%1).</source>
            <translation>Duplicate record: a record with the same data already exists (%1).</translation>
        </message>
        <message>
            <source>Relatório de Escala de Abate</source>
            <translation>Slaughter Schedule Report</translation>
        </message>
        <message>
            <source>Relatório gravado em %1.</source>
            <translation>Report saved to %1.</translation>
        </message>
        <message>
            <source>Respondida</source>
            <translation>Answered</translation>
        </message>
        <message>
            <source>Resposta do código de barras inválida: %1 não é um objeto JSON</source>
            <translation>Invalid barcode answer: %1 is not a JSON object</translation>
        </message>
        <message>
            <source>Resposta do código de barras sem o membro "msg"</source>
            <translation>Barcode answer without the "msg" member</translation>
        </message>
        <message>
            <source>Resposta inválida do serviço de monitoramento: %1</source>
            <translation>Invalid answer from the monitoring service: %1</translation>
        </message>
        <message>
            <source>Resumo do Abate</source>
            <translation>Slaughter Summary</translation>
        </message>
        <message>
            <source>Retarda a Sequência de Abate do Lote Selecionado</source>
            <translation>Moves the selected lot later in the slaughter sequence</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Salvar como PDF</source>
            <translation>Save as PDF</translation>
        </message>
        <message>
            <source>Salvar o relatório em PDF</source>
            <translation>Saves the report as PDF</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Selecione o tipo de relatório:</source>
            <translation>Select the report type:</translation>
        </message>
        <message>
            <source>Seq</source>
            <translation>Seq</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Seq.</translation>
        </message>
        <message>
            <source>Sequence %1 não existe!</source>
            <translation>Sequence %1 does not exist!</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>Sigla</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Sigla Inválida!!</source>
            <translation>Invalid code!!</translation>
        </message>
        <message>
            <source>Sigla não cadastrada ou inativa!</source>
            <translation>Code not registered or inactive!</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Situação de monitoramento não reconhecida: %1</source>
            <translation>Unrecognised monitoring state: %1</translation>
        </message>
        <message>
            <source>Situação de solicitação não reconhecida: %1</source>
            <translation>Unrecognised request state: %1</translation>
        </message>
        <message>
            <source>Socket Error - Servidor não Localizado</source>
            <translation>Socket Error - server not found</translation>
        </message>
        <message>
            <source>Solicitar &amp;Monitoramento</source>
            <translation>Request &amp;Monitoring</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Request monitoring</translation>
        </message>
        <message>
            <source>Solicitação</source>
            <translation>Request</translation>
        </message>
        <message>
            <source>Solicitação %1 não localizada no serviço de monitoramento.</source>
            <translation>Request %1 not found at the monitoring service.</translation>
        </message>
        <message>
            <source>Solicitação de monitoramento não aceita pelo serviço.</source>
            <translation>Monitoring request not accepted by the service.</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Status Solicitação</source>
            <translation>Request Status</translation>
        </message>
        <message>
            <source>Status TAC</source>
            <translation>TAC Status</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Normal Size</translation>
        </message>
        <message>
            <source>TOTAL</source>
            <translation>TOTAL</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>TOTAL BOVINO ABA:</source>
            <translation>CATTLE SLAUGHTERED TOTAL:</translation>
        </message>
        <message>
            <source>TOTAL BOVINO PREV:</source>
            <translation>CATTLE FORECAST TOTAL:</translation>
        </message>
        <message>
            <source>TOTAL BUBALINOS ABA:</source>
            <translation>BUFFALO SLAUGHTERED TOTAL:</translation>
        </message>
        <message>
            <source>TOTAL BUBALINOS PREV:</source>
            <translation>BUFFALO FORECAST TOTAL:</translation>
        </message>
        <message>
            <source>Total de Gado</source>
            <translation>Total Cattle</translation>
        </message>
        <message>
            <source>TOTAL OVINOS ABA:</source>
            <translation>SHEEP SLAUGHTERED TOTAL:</translation>
        </message>
        <message>
            <source>TOTAL OVINOS PREV:</source>
            <translation>SHEEP FORECAST TOTAL:</translation>
        </message>
        <message>
            <source>Total Previsto</source>
            <translation>Forecast Total</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Touros</source>
            <translation>Bulls</translation>
        </message>
        <message>
            <source>Transferência cancelada.</source>
            <translation>Transfer cancelled.</translation>
        </message>
        <message>
            <source>Título do Relatório</source>
            <translation>Report Title</translation>
        </message>
        <message>
            <source>Um valor informado contém um caractere nulo, que o banco de dados não aceita.</source>
            <translation>A value entered contains a null character, which the database does not accept.</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Usuário sem permissão para alterar registros.</source>
            <translation>User is not allowed to change records.</translation>
        </message>
        <message>
            <source>Usuário sem permissão para excluir registros.</source>
            <translation>User is not allowed to delete records.</translation>
        </message>
        <message>
            <source>Usuário sem permissão para incluir registros.</source>
            <translation>User is not allowed to add records.</translation>
        </message>
        <message>
            <source>Usuário:</source>
            <translation>User:</translation>
        </message>
        <message>
            <source>Usuário: %1</source>
            <translation>User: %1</translation>
        </message>
        <message>
            <source>Vacas</source>
            <translation>Cows</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Final Value</translation>
        </message>
        <message>
            <source>Valor não permitido para o registro (%1).</source>
            <translation>Value not allowed for the record (%1).</translation>
        </message>
        <message>
            <source>Visualização</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Vitelos F</source>
            <translation>Calves F</translation>
        </message>
        <message>
            <source>Vivas</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Vivos</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Vínculo não localizado para a propriedade CAR %1</source>
            <translation>No link found for the farm with CAR %1</translation>
        </message>
        <message>
            <source>Zentro - Sistemas Corporativos</source>
            <translation>Zentro - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>Zentro - Sistemas Corporativos - RB</source>
            <translation>Zentro - Sistemas Corporativos - RB</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>É necessário selecionar a Ordem de Compra!</source>
            <translation>You must select the purchase order!</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Last page</translation>
        </message>
    </context>
</TS>
