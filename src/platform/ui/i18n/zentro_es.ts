<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>zentro</name>
        <message>
            <source> ZENTRO - Sistemas Corporativos</source>
            <translation> ZENTRO - Sistemas Corporativos</translation>
        </message>
        <message>
            <source>%1 , Recurso não encontrado/não cadastrado</source>
            <translation>%1 , recurso no encontrado/no registrado</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 não informada.</source>
            <translation>%1 no informada.</translation>
        </message>
        <message>
            <source>%1 não informado(a).</source>
            <translation>%1 no informado(a).</translation>
        </message>
        <message>
            <source>&amp;Adiciona</source>
            <translation>&amp;Añade</translation>
        </message>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edita</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancela</translation>
        </message>
        <message>
            <source>&amp;Desfazer Fechar</source>
            <translation>&amp;Deshacer cierre</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Borra</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>&amp;Grava</source>
            <translation>&amp;Guarda</translation>
        </message>
        <message>
            <source>&amp;Idêntico</source>
            <translation>&amp;Idéntico</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>En&amp;contra</translation>
        </message>
        <message>
            <source>&amp;Localizar</source>
            <translation>&amp;Localizar</translation>
        </message>
        <message>
            <source>&amp;Maiúsculas</source>
            <translation>&amp;Mayúsculas</translation>
        </message>
        <message>
            <source>&amp;Modifica</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Não</source>
            <translation>&amp;No</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;PDF</source>
            <translation>&amp;PDF</translation>
        </message>
        <message>
            <source>&amp;Pesquisa</source>
            <translation>Bús&amp;queda</translation>
        </message>
        <message>
            <source>&amp;Pesquisar</source>
            <translation>&amp;Buscar</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Sim</source>
            <translation>&amp;Si</translation>
        </message>
        <message>
            <source>&amp;Tabela</source>
            <translation>&amp;Tabla</translation>
        </message>
        <message>
            <source>'%1' não é um valor inteiro válido</source>
            <translation>'%1' no es un valor entero válido</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida</source>
            <translation>'%1' no es una fecha válida</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>&lt;Inserir um Título&gt;</source>
            <translation>&lt;Insertar un título&gt;</translation>
        </message>
        <message>
            <source>A conexão do registro de integração da API ECOTRACE não foi informada.</source>
            <translation>No se informó la conexión del registro de integración de la API ECOTRACE.</translation>
        </message>
        <message>
            <source>A CorvaneAPI não confirmou o recebimento (%1) e não informou o motivo.</source>
            <translation>CorvaneAPI no confirmó la recepción (%1) y no informó el motivo.</translation>
        </message>
        <message>
            <source>A CorvaneAPI não respondeu e pode ter recebido os dados enviados; confira com o suporte antes de repetir a operação.</source>
            <translation>CorvaneAPI no respondió y puede haber recibido los datos enviados; verifique con el soporte antes de repetir la operación.</translation>
        </message>
        <message>
            <source>A empresa %1 não tem parâmetros cadastrados (ZENTRO_PEC.PARAMETROS); sem eles a escala de abate não pode ser impressa.</source>
            <translation>La empresa %1 no tiene parámetros registrados (ZENTRO_PEC.PARAMETROS); sin ellos la escala de faena no se puede imprimir.</translation>
        </message>
        <message>
            <source>A empresa da Ordem de Compra está com o parâmetro "Habilitado Exportação para União Européia" marcado.
É obrigatório informar a PROCEDÊNCIA neste caso.</source>
            <translation>La empresa de la orden de compra tiene marcado el parámetro "Habilitado Exportação para União Européia".
En este caso es obligatorio informar la PROCEDENCIA.</translation>
        </message>
        <message>
            <source>A escala de %1 de todas as linhas será retirada da API de Integração.</source>
            <translation>La escala de %1 de todas las líneas será retirada de la API de Integración.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 já está fechada; nada foi enviado nem gravado.</source>
            <translation>La escala de faena de %1 ya está cerrada; no se envió ni se grabó nada.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 já foi exportada.</source>
            <translation>La escala de faena del %1 ya fue exportada.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não está fechada; não há fechamento a desfazer.</source>
            <translation>La escala de faena de %1 no está cerrada; no hay cierre que deshacer.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não tem lotes nesta empresa e linha; nada foi enviado nem gravado.</source>
            <translation>La escala de faena de %1 no tiene lotes en esta empresa y línea; no se envió ni se grabó nada.</translation>
        </message>
        <message>
            <source>A escala de abate de %1 não tem lotes para exportar.</source>
            <translation>La escala de faena del %1 no tiene lotes para exportar.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. A renumeração dos lotes foi gravada, mas a escala não foi fechada; feche-a novamente em instantes.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. La renumeración de los lotes fue grabada, pero la escala no fue cerrada; ciérrela de nuevo en unos instantes.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Nada foi excluído; tente novamente em instantes.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. No se eliminó nada; intente nuevamente en unos instantes.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Nada foi gravado; tente novamente em instantes.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. No se grabó nada; intente nuevamente en unos instantes.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. O lote foi gravado, mas o curral não foi alocado; tente novamente em instantes.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. El lote fue grabado, pero el corral no fue asignado; intente de nuevo en unos instantes.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. O que já tinha sido gravado foi mantido; o restante não foi gravado. Confira os dados lidos novamente.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. Lo que ya se había grabado se mantuvo; el resto no se grabó. Revise los datos leídos nuevamente.</translation>
        </message>
        <message>
            <source>A escala está sendo alterada em outra estação de trabalho. Suas alterações foram mantidas; grave novamente em instantes.</source>
            <translation>La escala está siendo modificada en otra estación de trabajo. Sus cambios se mantuvieron; grabe nuevamente en unos instantes.</translation>
        </message>
        <message>
            <source>A exportação da escala não está disponível: o usuário INAC não existe.</source>
            <translation>La exportación de la escala no está disponible: el usuario INAC no existe.</translation>
        </message>
        <message>
            <source>A fonte dos relatórios não foi encontrada: %1. Instale o pacote fonts-dejavu-core.</source>
            <translation>No se encontró la fuente de los informes: %1. Instale el paquete fonts-dejavu-core.</translation>
        </message>
        <message>
            <source>A grade não está ligada a uma consulta.</source>
            <translation>La rejilla no está vinculada a una consulta.</translation>
        </message>
        <message>
            <source>A janela de detalhe não recebeu a tabela do registro.</source>
            <translation>La ventana de detalle no recibió la tabla del registro.</translation>
        </message>
        <message>
            <source>A porta "%1" da URL "%2" da API %3 (ZENTRO_MAT.INTEGRACAO_API, ID_INTEGRACAO_API %4) não é um número de porta. Por favor verifique o cadastro.</source>
            <translation>El puerto "%1" de la URL "%2" de la API %3 (ZENTRO_MAT.INTEGRACAO_API, ID_INTEGRACAO_API %4) no es un número de puerto. Por favor verifique el registro.</translation>
        </message>
        <message>
            <source>A resposta do serviço passou do limite de %1 e foi recusada.</source>
            <translation>La respuesta del servicio superó el límite de %1 y fue rechazada.</translation>
        </message>
        <message>
            <source>A tabela do registro não está ligada a um banco de dados</source>
            <translation>La tabla del registro no está vinculada a una base de datos</translation>
        </message>
        <message>
            <source>A tela de escala de abate não está disponível nesta versão.</source>
            <translation>La pantalla de escala de faena no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Abate Emergência</source>
            <translation>Faena de emergencia</translation>
        </message>
        <message>
            <source>Abate Finalizado</source>
            <translation>Faena finalizada</translation>
        </message>
        <message>
            <source>Adianta Ordem de Abate do Lote Selecinado</source>
            <translation>Adelanta el orden de faena del lote seleccionado</translation>
        </message>
        <message>
            <source>Advertência</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Aguardando Currais</source>
            <translation>Esperando corrales</translation>
        </message>
        <message>
            <source>Aguarde</source>
            <translation>Espere</translation>
        </message>
        <message>
            <source>Alerta</source>
            <translation>Alerta</translation>
        </message>
        <message>
            <source>Alocados para Abate</source>
            <translation>Asignados para faena</translation>
        </message>
        <message>
            <source>Altera Escala Abate</source>
            <translation>Modifica Escala de Faena</translation>
        </message>
        <message>
            <source>Altera o registro corrente</source>
            <translation>Modifica el registro actual</translation>
        </message>
        <message>
            <source>As colunas do relatório não cabem na largura do papel.</source>
            <translation>Las columnas del informe no caben en el ancho del papel.</translation>
        </message>
        <message>
            <source>ATENÇAO: A Escala será fechada, mas a sequencia de número de lotes não será refeita porque já possui cabeças abatidas!</source>
            <translation>ATENCIÓN: la escala será cerrada, pero la secuencia de números de lote no será rehecha porque ya tiene cabezas faenadas.</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>ATENÇÃO!</source>
            <translation>¡ATENCIÓN!</translation>
        </message>
        <message>
            <source>ATENÇÃO!

Este lote já foi liberado para o Faturamento.
Para alterar a Alocação de Currais, desfaça a Liberação no programa de Ordem de Compra
Detalhes da Ordem de Compra, Aba Lote Abate, Grupo Preços do Lote</source>
            <translation>¡ATENCIÓN!

Este lote ya fue liberado para la facturación.
Para modificar la asignación de corrales, deshaga la liberación en el programa de orden de compra
Detalles de la orden de compra, pestaña Lote Faena, grupo Precios del lote</translation>
        </message>
        <message>
            <source>ATENÇÃO!

O Recebimento Gado deste Lote ainda não foi fechado. Por favor feche-o antes de alocá-lo para o abate.</source>
            <translation>¡ATENCIÓN!

La recepción de ganado de este lote todavía no fue cerrada. Ciérrela antes de asignarla para la faena.</translation>
        </message>
        <message>
            <source>Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.</source>
            <translation>¡Atención! No se permite informar la procedencia %1 pues la orden de compra %2 tiene una recepción sin conferencia de firma o con la documentación rechazada.</translation>
        </message>
        <message>
            <source>Atenção! Não é possível reabrir a Escala de Abate pois a mesma foi originada da API de Integração.</source>
            <translation>¡Atención! No es posible reabrir la escala de faena porque fue originada por la API de integración.</translation>
        </message>
        <message>
            <source>Atenção! O Número de Lote informado não corresponde ao número de lote informado no Recebimento de Gado! Os lotes informados no recebimento são: %1!</source>
            <translation>¡Atención! El número de lote informado no corresponde al número de lote informado en la recepción de ganado. Los lotes informados en la recepción son: %1!</translation>
        </message>
        <message>
            <source>Atenção! Operação não permitida, para lotes rastreados é obrigatório informar a procedência.</source>
            <translation>¡Atención! Operación no permitida: para lotes rastreados es obligatorio informar la procedencia.</translation>
        </message>
        <message>
            <source>Atenção! URL não informada na API ECOTRACE</source>
            <translation>¡Atención! URL no informada en la API ECOTRACE</translation>
        </message>
        <message>
            <source>ATENÇÃO: É necessário que os lotes de mesmo número fiquem na sequência! </source>
            <translation>ATENCIÓN: ¡Los lotes del mismo número deben quedar en secuencia! </translation>
        </message>
        <message>
            <source>Ativos</source>
            <translation>Activos</translation>
        </message>
        <message>
            <source>Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido</source>
            <translation>La autenticación falló. Código: %1 Mensaje: error desconocido</translation>
        </message>
        <message>
            <source>Autenticação falhou. Código: %1 Mensagem: %2</source>
            <translation>La autenticación falló. Código: %1 Mensaje: %2</translation>
        </message>
        <message>
            <source>Autenticação falhou: %1</source>
            <translation>La autenticación falló: %1</translation>
        </message>
        <message>
            <source>Autenticação falhou: resposta sem token: %1</source>
            <translation>La autenticación falló: respuesta sin token: %1</translation>
        </message>
        <message>
            <source>Autenticação SMGEO - %1</source>
            <translation>Autenticación SMGEO - %1</translation>
        </message>
        <message>
            <source>Bloqueado</source>
            <translation>Bloqueado</translation>
        </message>
        <message>
            <source>Bois</source>
            <translation>Bueyes</translation>
        </message>
        <message>
            <source>BUBALINOS</source>
            <translation>BUBALINOS</translation>
        </message>
        <message>
            <source>Bubalinos</source>
            <translation>Bubalinos</translation>
        </message>
        <message>
            <source>Campo</source>
            <translation>Campo</translation>
        </message>
        <message>
            <source>Campo obrigatório não informado: %1.</source>
            <translation>Campo obligatorio no informado: %1.</translation>
        </message>
        <message>
            <source>Cancela</source>
            <translation>Cancela</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Castrados</source>
            <translation>Castrados</translation>
        </message>
        <message>
            <source>Chegada</source>
            <translation>Llegada</translation>
        </message>
        <message>
            <source>Comando não disponível nesta versão.</source>
            <translation>Comando no disponible en esta versión.</translation>
        </message>
        <message>
            <source>Comunicando com %1...</source>
            <translation>Comunicando con %1...</translation>
        </message>
        <message>
            <source>Comunicação cancelada pelo usuário.</source>
            <translation>Comunicación cancelada por el usuario.</translation>
        </message>
        <message>
            <source>Comunicação com a CorvaneAPI cancelada pelo usuário</source>
            <translation>Comunicación con CorvaneAPI cancelada por el usuario</translation>
        </message>
        <message>
            <source>Conector</source>
            <translation>Conector</translation>
        </message>
        <message>
            <source>Confira com o suporte antes de repetir a operação.</source>
            <translation>Verifique con el soporte antes de repetir la operación.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>Considera o conteúdo do campo para executar a pesquisa</source>
            <translation>Considera el contenido del campo para la búsqueda</translation>
        </message>
        <message>
            <source>Considera o final do campo para executar a pesquisa</source>
            <translation>Considera el final del campo para la búsqueda</translation>
        </message>
        <message>
            <source>Considera o início do campo para executar a pesquisa</source>
            <translation>Considera el inicio del campo para la búsqueda</translation>
        </message>
        <message>
            <source>CONTENDO</source>
            <translation>CONTIENE</translation>
        </message>
        <message>
            <source>Contendo</source>
            <translation>Contiene</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Continuam fechadas aqui as linhas: %1.</source>
            <translation>Siguen cerradas aquí las líneas: %1.</translation>
        </message>
        <message>
            <source>Copiar informações técnicas</source>
            <translation>Copiar información técnica</translation>
        </message>
        <message>
            <source>CPF não Informado</source>
            <translation>CPF no informado</translation>
        </message>
        <message>
            <source>Cria um novo registro</source>
            <translation>Crea un nuevo registro</translation>
        </message>
        <message>
            <source>Critério de Seleção</source>
            <translation>Criterio de selección</translation>
        </message>
        <message>
            <source>Curral</source>
            <translation>Corral</translation>
        </message>
        <message>
            <source>Dados alterados. Deseja gravar o registro?</source>
            <translation>Desea gravar el registro?</translation>
        </message>
        <message>
            <source>Dados Insuficiente</source>
            <translation>Datos insuficientes</translation>
        </message>
        <message>
            <source>Dados Insuficientes</source>
            <translation>Datos insuficientes</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Data Abate: </source>
            <translation>Fecha faena: </translation>
        </message>
        <message>
            <source>Data Abate: %1</source>
            <translation>Fecha faena: %1</translation>
        </message>
        <message>
            <source>Data de abate inválida na resposta do código de barras: %1</source>
            <translation>Fecha de faena no válida en la respuesta del código de barras: %1</translation>
        </message>
        <message>
            <source>Data de Abate:</source>
            <translation>Fecha de faena:</translation>
        </message>
        <message>
            <source>Data do Abate</source>
            <translation>Fecha de faena</translation>
        </message>
        <message>
            <source>Data do abate inválida: informe somente a data, no formato dd/mm/aaaa.</source>
            <translation>Fecha de faena inválida: informe solo la fecha, en el formato dd/mm/aaaa.</translation>
        </message>
        <message>
            <source>Data do Abate:</source>
            <translation>Fecha de faena:</translation>
        </message>
        <message>
            <source>Data Inválida!</source>
            <translation>¡Fecha no válida!</translation>
        </message>
        <message>
            <source>Data inválida.</source>
            <translation>Fecha inválida.</translation>
        </message>
        <message>
            <source>Data inválida: %1. Digite dia, mês e ano (dd/mm/aaaa).</source>
            <translation>Fecha inválida: %1. Escriba día, mes y año (dd/mm/aaaa).</translation>
        </message>
        <message>
            <source>Data Solicitação</source>
            <translation>Fecha solicitud</translation>
        </message>
        <message>
            <source>Data/hora do servidor é muito diferente do computador local.</source>
            <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
        </message>
        <message>
            <source>Date Abate</source>
            <translation>Fecha de faena</translation>
        </message>
        <message>
            <source>DENTRO</source>
            <translation>DENTRO</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Deseja desfazer o fechamento da escala de abate de %1 ?</source>
            <translation>¿Desea deshacer el cierre de la escala de faena del %1?</translation>
        </message>
        <message>
            <source>Deseja excluir registro?</source>
            <translation>Desea borrar el registro?</translation>
        </message>
        <message>
            <source>Deseja exportar a escala de abate de %1 ?</source>
            <translation>¿Desea exportar la escala de faena del %1?</translation>
        </message>
        <message>
            <source>Deseja fechar a escala de abate de %1 ?</source>
            <translation>¿Desea cerrar la escala de faena del %1?</translation>
        </message>
        <message>
            <source>Desmarcar Todos</source>
            <translation>Desmarcar todos</translation>
        </message>
        <message>
            <source>Detalhes da Escala de Abate</source>
            <translation>Detalles de la escala de faena</translation>
        </message>
        <message>
            <source>DIFERENTE</source>
            <translation>DIFERENTE</translation>
        </message>
        <message>
            <source>Disponíveis</source>
            <translation>Disponibles</translation>
        </message>
        <message>
            <source>Documentação Recusada.</source>
            <translation>Documentación rechazada.</translation>
        </message>
        <message>
            <source>E</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>E mais %1 propriedades sem monitoramento registrado.</source>
            <translation>Y %1 propiedades más sin monitoreo registrado.</translation>
        </message>
        <message>
            <source>E&amp;xportar</source>
            <translation>E&amp;xportar</translation>
        </message>
        <message>
            <source>Ecotrace</source>
            <translation>Ecotrace</translation>
        </message>
        <message>
            <source>Em Abate</source>
            <translation>En faena</translation>
        </message>
        <message>
            <source>Em Aberto</source>
            <translation>Abierto</translation>
        </message>
        <message>
            <source>Em Análise</source>
            <translation>En análisis</translation>
        </message>
        <message>
            <source>Emerg.</source>
            <translation>Emerg.</translation>
        </message>
        <message>
            <source>Emissão:</source>
            <translation>Emisión:</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Empresa %1 não cadastrada.</source>
            <translation>Empresa %1 no registrada.</translation>
        </message>
        <message>
            <source>ENTRE</source>
            <translation>ENTRE</translation>
        </message>
        <message>
            <source>Erro</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Erro desconhecido.</source>
            <translation>Error desconocido.</translation>
        </message>
        <message>
            <source>Erro inesperado no módulo de escala de abate.</source>
            <translation>Error inesperado en el módulo de escala de faena.</translation>
        </message>
        <message>
            <source>Erro na requisição%1</source>
            <translation>Error en la solicitud %1</translation>
        </message>
        <message>
            <source>Erro no Critério de Seleção!</source>
            <translation>¡Error en el criterio de selección!</translation>
        </message>
        <message>
            <source>Erro no filtro!</source>
            <translation>¡Error en el filtro!</translation>
        </message>
        <message>
            <source>Escala de Abate</source>
            <translation>Escala de faena</translation>
        </message>
        <message>
            <source>Escala de Abate - Previsão</source>
            <translation>Escala de faena - Previsión</translation>
        </message>
        <message>
            <source>Escala de Abate - Recebidas</source>
            <translation>Escala de faena - Recibidas</translation>
        </message>
        <message>
            <source>Escala de abate de %1 exportada.</source>
            <translation>Escala de faena del %1 exportada.</translation>
        </message>
        <message>
            <source>Escala de abate de %1 fechada.</source>
            <translation>Escala de faena del %1 cerrada.</translation>
        </message>
        <message>
            <source>Escala de abate de %1 reaberta.</source>
            <translation>Escala de faena del %1 reabierta.</translation>
        </message>
        <message>
            <source>Escala Fechada</source>
            <translation>Escala cerrada</translation>
        </message>
        <message>
            <source>Espécie</source>
            <translation>Especie</translation>
        </message>
        <message>
            <source>Este lote já foi liberado para o Faturamento.</source>
            <translation>Este lote ya fue liberado para la facturación.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de aberto aqui. Nada foi gravado e seus valores continuam na janela; saia sem gravar e abra o registro novamente para ver a versão atual.</source>
            <translation>Este registro fue modificado en otra estación de trabajo después de abrirlo aquí. No se grabó nada y sus valores siguen en la ventana; salga sin grabar y abra el registro nuevamente para ver la versión actual.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de lido aqui. Nada foi excluído; confira a versão atual antes de excluí-lo.</source>
            <translation>Este registro fue modificado en otra estación de trabajo después de leerse aquí. No se eliminó nada; revise la versión actual antes de eliminarlo.</translation>
        </message>
        <message>
            <source>Este registro foi alterado em outra estação de trabalho depois de lido aqui. Nada foi gravado; confira os dados lidos novamente.</source>
            <translation>Este registro fue modificado en otra estación de trabajo después de leerse aquí. No se grabó nada; revise los datos leídos nuevamente.</translation>
        </message>
        <message>
            <source>Este registro foi excluído em outra estação de trabalho. Nada foi gravado e seus valores continuam na janela.</source>
            <translation>Este registro fue borrado en otra estación de trabajo. No se grabó nada y sus valores siguen en la ventana.</translation>
        </message>
        <message>
            <source>Este registro foi excluído em outra estação de trabalho. Nada foi gravado.</source>
            <translation>Este registro fue eliminado en otra estación de trabajo. No se grabó nada.</translation>
        </message>
        <message>
            <source>Este registro já foi excluído em outra estação de trabalho.</source>
            <translation>Este registro ya fue eliminado en otra estación de trabajo.</translation>
        </message>
        <message>
            <source>Este registro não pode ser excluído porque há registros que dependem dele (%1).</source>
            <translation>Este registro no puede eliminarse porque hay registros que dependen de él (%1).</translation>
        </message>
        <message>
            <source>Exclui o registro corrente</source>
            <translation>Borra el registro actual</translation>
        </message>
        <message>
            <source>Exporta Dados para o INAC</source>
            <translation>Exporta los datos al INAC</translation>
        </message>
        <message>
            <source>Falha na Execução</source>
            <translation>Falla en la ejecución</translation>
        </message>
        <message>
            <source>Fec&amp;har</source>
            <translation>Ce&amp;rrar</translation>
        </message>
        <message>
            <source>Fecha a escala de abate</source>
            <translation>Cierra la escala de faena</translation>
        </message>
        <message>
            <source>Fechamento</source>
            <translation>Cierre</translation>
        </message>
        <message>
            <source>Fechar</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Fechar a janela</source>
            <translation>Cierra la ventana</translation>
        </message>
        <message>
            <source>Fechar a tela</source>
            <translation>Cierra la pantalla</translation>
        </message>
        <message>
            <source>Femeas</source>
            <translation>Hembras</translation>
        </message>
        <message>
            <source>Filtra os dados</source>
            <translation>Filtra los datos</translation>
        </message>
        <message>
            <source>Filtro</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>Filtro ativo: os totais contam o dia todo</source>
            <translation>Filtro activo: los totales cuentan el día entero</translation>
        </message>
        <message>
            <source>FINALIZADO</source>
            <translation>TERMINA CON</translation>
        </message>
        <message>
            <source>Finalizado</source>
            <translation>Finalizado</translation>
        </message>
        <message>
            <source>Finalizado por</source>
            <translation>Terminado por</translation>
        </message>
        <message>
            <source>Formato válido : DD/MM/AAAA</source>
            <translation>Formato válido: DD/MM/AAAA</translation>
        </message>
        <message>
            <source>Fêmeas</source>
            <translation>Hembras</translation>
        </message>
        <message>
            <source>Gerando o relatório...</source>
            <translation>Generando el informe...</translation>
        </message>
        <message>
            <source>Gravar e fechar a tela</source>
            <translation>Guarda y cierra la pantalla</translation>
        </message>
        <message>
            <source>Gravar e inserir um registro</source>
            <translation>Guarda e inserta un registro</translation>
        </message>
        <message>
            <source>GTA</source>
            <translation>GTA</translation>
        </message>
        <message>
            <source>Hora</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Hora Abate</source>
            <translation>Hora faena</translation>
        </message>
        <message>
            <source>hora inválida (%1)</source>
            <translation>hora inválida (%1)</translation>
        </message>
        <message>
            <source>IGUAL</source>
            <translation>IGUAL</translation>
        </message>
        <message>
            <source>Imprime</source>
            <translation>Imprime</translation>
        </message>
        <message>
            <source>Imprime relatório de conferência</source>
            <translation>Imprime el informe de conferencia</translation>
        </message>
        <message>
            <source>Imprimindo...</source>
            <translation>Imprimiendo...</translation>
        </message>
        <message>
            <source>Imprimir o relatório</source>
            <translation>Imprime el informe</translation>
        </message>
        <message>
            <source>Inativos</source>
            <translation>Inactivos</translation>
        </message>
        <message>
            <source>Inconsistências Contábeis</source>
            <translation>Inconsistencias contables</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Informacíon</translation>
        </message>
        <message>
            <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
            <translation>¡Informe una de las situaciones, "Ativo" o "Inativo"!</translation>
        </message>
        <message>
            <source>INICIADO</source>
            <translation>COMIENZA CON</translation>
        </message>
        <message>
            <source>Iniciado</source>
            <translation>Iniciado</translation>
        </message>
        <message>
            <source>Iniciado por</source>
            <translation>Iniciado por</translation>
        </message>
        <message>
            <source>Inspetor da Rastreabilidade</source>
            <translation>Inspector de trazabilidad</translation>
        </message>
        <message>
            <source>Inteiros</source>
            <translation>Enteros</translation>
        </message>
        <message>
            <source>Inverter Seleção</source>
            <translation>Invertir selección</translation>
        </message>
        <message>
            <source>Início:</source>
            <translation>Inicio:</translation>
        </message>
        <message>
            <source>Ir para a página ...</source>
            <translation>Ir a la página ...</translation>
        </message>
        <message>
            <source>Ir para página ...</source>
            <translation>Ir a página ...</translation>
        </message>
        <message>
            <source>JSON de Envio está vazio.</source>
            <translation>El JSON de envío está vacío.</translation>
        </message>
        <message>
            <source>Largura da Página</source>
            <translation>Ancho de la página</translation>
        </message>
        <message>
            <source>Legenda:</source>
            <translation>Leyenda:</translation>
        </message>
        <message>
            <source>Liberado</source>
            <translation>Liberado</translation>
        </message>
        <message>
            <source>Libere os currais do lote antes de excluí-lo.</source>
            <translation>Libere los corrales del lote antes de borrarlo.</translation>
        </message>
        <message>
            <source>Linha de Produção</source>
            <translation>Línea de producción</translation>
        </message>
        <message>
            <source>Linha Produção</source>
            <translation>Línea producción</translation>
        </message>
        <message>
            <source>Linha Produção: </source>
            <translation>Línea de producción: </translation>
        </message>
        <message>
            <source>Listagem </source>
            <translation>Listado </translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Corral</translation>
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation>Encuentra un registro</translation>
        </message>
        <message>
            <source>Localizar</source>
            <translation>Localizar</translation>
        </message>
        <message>
            <source>Lote</source>
            <translation>Lote</translation>
        </message>
        <message>
            <source>Lote de abate %1 não cadastrado.</source>
            <translation>Lote de faena %1 no registrado.</translation>
        </message>
        <message>
            <source>Lote de abate %1 não pertence à escala de %2.</source>
            <translation>El lote de faena %1 no pertenece a la escala de %2.</translation>
        </message>
        <message>
            <source>Machos</source>
            <translation>Machos</translation>
        </message>
        <message>
            <source>MAIOR</source>
            <translation>MAYOR</translation>
        </message>
        <message>
            <source>MAIOR IGUAL</source>
            <translation>MAYOR IGUAL</translation>
        </message>
        <message>
            <source>MENOR</source>
            <translation>MENOR</translation>
        </message>
        <message>
            <source>MENOR IGUAL</source>
            <translation>MENOR IGUAL</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Mensagem Retorno</source>
            <translation>Mensaje de retorno</translation>
        </message>
        <message>
            <source>Mi&amp;núsculas</source>
            <translation>Mi&amp;núsculas</translation>
        </message>
        <message>
            <source>Modo de Pesquisa:</source>
            <translation>Modo de búsqueda:</translation>
        </message>
        <message>
            <source>Monitoramento</source>
            <translation>Monitoreo</translation>
        </message>
        <message>
            <source>Monitoramento não localizado!</source>
            <translation>¡Monitoreo no encontrado!</translation>
        </message>
        <message>
            <source>Monitoramento não registrado:</source>
            <translation>Monitoreo no registrado:</translation>
        </message>
        <message>
            <source>Monitoramento Propriedade Rural - CAR não Informado</source>
            <translation>Monitoreo de propiedad rural - CAR no informado</translation>
        </message>
        <message>
            <source>NULO</source>
            <translation>NULO</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, contacte o Setor de TI!</source>
            <translation>¡No fue posible cerrar la escala de faena porque hubo una falla de comunicación! Por favor, contacte al sector de TI.</translation>
        </message>
        <message>
            <source>Não foi possível gravar o arquivo %1.</source>
            <translation>No fue posible guardar el archivo %1.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>No fue posible imprimir el informe.</translation>
        </message>
        <message>
            <source>Não há espaço no disco do banco de dados: nada foi gravado. Libere espaço e grave novamente.</source>
            <translation>No hay espacio en el disco de la base de datos: no se grabó nada. Libere espacio y grabe de nuevo.</translation>
        </message>
        <message>
            <source>Não Liberado</source>
            <translation>No liberado</translation>
        </message>
        <message>
            <source>Não é possível incluir um novo Lote.
Todos os Currais Disponíveis para esta Ordem Compra já foram alocados ou esta Ordem de Compra ainda não foi recebida.</source>
            <translation>No es posible añadir un nuevo lote.
Todos los corrales disponibles de esta orden de compra ya fueron asignados o esta orden de compra todavía no fue recibida.</translation>
        </message>
        <message>
            <source>Número de solicitação inválido na resposta do serviço de monitoramento: %1</source>
            <translation>Número de solicitud inválido en la respuesta del servicio de monitoreo: %1</translation>
        </message>
        <message>
            <source>Número inválido.</source>
            <translation>Número inválido.</translation>
        </message>
        <message>
            <source>Número Ordem Compra</source>
            <translation>Número Orden de Compra</translation>
        </message>
        <message>
            <source>Número TAC</source>
            <translation>Número TAC</translation>
        </message>
        <message>
            <source>O banco de dados está somente para leitura nesta estação: nada foi gravado.</source>
            <translation>La base de datos es de solo lectura en esta estación: no se grabó nada.</translation>
        </message>
        <message>
            <source>O EcoTrace não respondeu (%1) e pode ter recebido os dados enviados; eles não foram enviados de novo.</source>
            <translation>EcoTrace no respondió (%1) y puede haber recibido los datos enviados; no se enviaron de nuevo.</translation>
        </message>
        <message>
            <source>O lote foi gravado, mas o curral não foi alocado: ele foi alocado ou liberado em outra estação de trabalho. Escolha outro curral.</source>
            <translation>El lote fue grabado, pero el corral no fue asignado: fue asignado o liberado en otra estación de trabajo. Elija otro corral.</translation>
        </message>
        <message>
            <source>O lote foi gravado, mas o curral não foi alocado: ele não existe mais. Escolha outro curral.</source>
            <translation>El lote fue grabado, pero el corral no fue asignado: ya no existe. Elija otro corral.</translation>
        </message>
        <message>
            <source>O módulo de escala de abate não tem conexão com o banco de dados.</source>
            <translation>El módulo de escala de faena no tiene conexión con la base de datos.</translation>
        </message>
        <message>
            <source>O módulo não foi iniciado.</source>
            <translation>El módulo no fue iniciado.</translation>
        </message>
        <message>
            <source>O registro está bloqueado por outro usuário. Tente novamente em instantes.</source>
            <translation>El registro está bloqueado por otro usuario. Intente de nuevo en unos instantes.</translation>
        </message>
        <message>
            <source>O registro informado não existe no cadastro de referência (%1).</source>
            <translation>El registro informado no existe en el catastro de referencia (%1).</translation>
        </message>
        <message>
            <source>O registro não está em inclusão nem em alteração. Nada foi gravado.</source>
            <translation>El registro no está en inclusión ni en modificación. No se grabó nada.</translation>
        </message>
        <message>
            <source>O relatório %1 ainda não pode ser impresso nesta versão.</source>
            <translation>El informe %1 todavía no puede imprimirse en esta versión.</translation>
        </message>
        <message>
            <source>O relatório de inconsistências ainda não está disponível nesta versão.</source>
            <translation>El informe de inconsistencias todavía no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>O relatório de listagem não está disponível.</source>
            <translation>El informe de listado no está disponible.</translation>
        </message>
        <message>
            <source>O relatório não tem páginas para gravar.</source>
            <translation>El informe no tiene páginas para guardar.</translation>
        </message>
        <message>
            <source>O Serviço (%1) falhou. Código: %2 Mensagem: %3</source>
            <translation>El servicio (%1) falló. Código: %2 Mensaje: %3</translation>
        </message>
        <message>
            <source>O Serviço (%1) falhou. Código: %2 Mensagem: Erro desconhecido</source>
            <translation>El servicio (%1) falló. Código: %2 Mensaje: error desconocido</translation>
        </message>
        <message>
            <source>O serviço de monitoramento respondeu HTTP %1: %2</source>
            <translation>El servicio de monitoreo respondió HTTP %1: %2</translation>
        </message>
        <message>
            <source>O tempo limite de %1 ms terminou antes do envio a %2; nada foi enviado.</source>
            <translation>El tiempo límite de %1 ms terminó antes del envío a %2; no se envió nada.</translation>
        </message>
        <message>
            <source>O.C</source>
            <translation>O.C</translation>
        </message>
        <message>
            <source>Obs. Recebimento</source>
            <translation>Obs. recepción</translation>
        </message>
        <message>
            <source>OBS:</source>
            <translation>OBS.:</translation>
        </message>
        <message>
            <source>Observação</source>
            <translation>Observación</translation>
        </message>
        <message>
            <source>Observação:</source>
            <translation>Observación:</translation>
        </message>
        <message>
            <source>Observações</source>
            <translation>Observaciones</translation>
        </message>
        <message>
            <source>OC</source>
            <translation>OC</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Operador</source>
            <translation>Operador</translation>
        </message>
        <message>
            <source>Operação não permitida! Verifique se o proprietário e Propriedade Rural são os mesmos!</source>
            <translation>¡Operación no permitida! Verifique si el propietario y la propiedad rural son los mismos.</translation>
        </message>
        <message>
            <source>Operação não permitida! Verifique se o proprietário e Propriedade Rural são os mesmos, ou se está tentando alocar Gado Rastreado e não Rastreado no mesmo lote!</source>
            <translation>¡Operación no permitida! Verifique si el propietario y la propiedad rural son los mismos, o si intenta asignar ganado rastreado y no rastreado en el mismo lote.</translation>
        </message>
        <message>
            <source>Operação não permitida: o registro está relacionado a outros registros.</source>
            <translation>Operación no permitida: el registro está relacionado con otros registros.</translation>
        </message>
        <message>
            <source>Operação realizada com sucesso!</source>
            <translation>¡Operación realizada con éxito!</translation>
        </message>
        <message>
            <source>Ordem %1, propriedade %2: %3</source>
            <translation>Orden %1, propiedad %2: %3</translation>
        </message>
        <message>
            <source>Ordem de Compra</source>
            <translation>Orden de compra</translation>
        </message>
        <message>
            <source>Ordem de compra %1 não cadastrada.</source>
            <translation>Orden de compra %1 no registrada.</translation>
        </message>
        <message>
            <source>Ordem de Compra %1 não encontrada na empresa %2!</source>
            <translation>¡Orden de compra %1 no encontrada en la empresa %2!</translation>
        </message>
        <message>
            <source>Ordem de Compra Integração não Informada!</source>
            <translation>¡Orden de compra de integración no informada!</translation>
        </message>
        <message>
            <source>OU</source>
            <translation>O</translation>
        </message>
        <message>
            <source>Ovinos</source>
            <translation>Ovinos</translation>
        </message>
        <message>
            <source>Pag.: </source>
            <translation>Pág.: </translation>
        </message>
        <message>
            <source>Paginação</source>
            <translation>Paginación</translation>
        </message>
        <message>
            <source>PDF (*.pdf)</source>
            <translation>PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Pecuarista</source>
            <translation>Ganadero</translation>
        </message>
        <message>
            <source>Pecuarista não encontrado para este domínio!</source>
            <translation>¡Ganadero no encontrado para este dominio!</translation>
        </message>
        <message>
            <source>Pecuarista não localizado!</source>
            <translation>¡Ganadero no encontrado!</translation>
        </message>
        <message>
            <source>Pecuarista OC</source>
            <translation>Ganadero OC</translation>
        </message>
        <message>
            <source>Pecuarista Ordem Compra</source>
            <translation>Ganadero orden de compra</translation>
        </message>
        <message>
            <source>Pecuarista Recebimento</source>
            <translation>Ganadero recepción</translation>
        </message>
        <message>
            <source>Período Abate</source>
            <translation>Período de faena</translation>
        </message>
        <message>
            <source>Peso Vivo</source>
            <translation>Peso vivo</translation>
        </message>
        <message>
            <source>Pesquisa </source>
            <translation>Búsqueda </translation>
        </message>
        <message>
            <source>Porta de comunicação não detectada na url CorvaneAPI" Por favor verifique</source>
            <translation>Puerto de comunicación no detectado en la URL de CorvaneAPI. Por favor verifique</translation>
        </message>
        <message>
            <source>Previsão</source>
            <translation>Previsión</translation>
        </message>
        <message>
            <source>Previsão Início</source>
            <translation>Inicio previsto</translation>
        </message>
        <message>
            <source>Primeira página</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Procedência</source>
            <translation>Procedencia</translation>
        </message>
        <message>
            <source>Programado</source>
            <translation>Programado</translation>
        </message>
        <message>
            <source>Propriedade não encontrada para o car %1! Por forvor verifique</source>
            <translation>¡Propiedad no encontrada para el CAR %1! Por favor verifique</translation>
        </message>
        <message>
            <source>Propriedade Rual</source>
            <translation>Propiedad rural</translation>
        </message>
        <message>
            <source>Propriedade Rural</source>
            <translation>Propiedad rural</translation>
        </message>
        <message>
            <source>Propriedade Rural não encontrado para este domínio!</source>
            <translation>¡Propiedad rural no encontrada para este dominio!</translation>
        </message>
        <message>
            <source>Proprietário do Lote</source>
            <translation>Propietario del lote</translation>
        </message>
        <message>
            <source>Propriodade Rural</source>
            <translation>Propiedad rural</translation>
        </message>
        <message>
            <source>Próxima página</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Página %1 de %2</source>
            <translation>Página %1 de %2</translation>
        </message>
        <message>
            <source>Página anterior</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Página Inteira</source>
            <translation>Página entera</translation>
        </message>
        <message>
            <source>Página:</source>
            <translation>Página:</translation>
        </message>
        <message>
            <source>Qt Aba</source>
            <translation>Ct Fae</translation>
        </message>
        <message>
            <source>Qt Prev</source>
            <translation>Ct Prev</translation>
        </message>
        <message>
            <source>Qtde</source>
            <translation>Cant</translation>
        </message>
        <message>
            <source>Qtde Aba</source>
            <translation>Cant Fae</translation>
        </message>
        <message>
            <source>Qtde Cabeças</source>
            <translation>Cant. cabezas</translation>
        </message>
        <message>
            <source>Qtde Prev</source>
            <translation>Cant Prev</translation>
        </message>
        <message>
            <source>Quantidade</source>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>Quantidade Cabeça / Valor</source>
            <translation>Cantidad cabezas / Valor</translation>
        </message>
        <message>
            <source>Quantidade Cabeça / Valor @</source>
            <translation>Cantidad cabezas / Valor @</translation>
        </message>
        <message>
            <source>R"B": Rastreados com Declaração Modelo B</source>
            <translation>R"B": Rastreados con declaración modelo B</translation>
        </message>
        <message>
            <source>R*: Rastreados com desclassificação Pré-Abate</source>
            <translation>R*: Rastreados con descalificación antes de la faena</translation>
        </message>
        <message>
            <source>R: Rastreados</source>
            <translation>R: Rastreados</translation>
        </message>
        <message>
            <source>Rastreado</source>
            <translation>Rastreado</translation>
        </message>
        <message>
            <source>Recebimento</source>
            <translation>Recepción</translation>
        </message>
        <message>
            <source>Recurso %1 não parametrizado na CorvaneAPI! Por farvor verifique</source>
            <translation>¡Recurso %1 no configurado en CorvaneAPI! Por favor verifique</translation>
        </message>
        <message>
            <source>Recurso %1 não parametrizado na CorvaneAPI! Por forvor verifique</source>
            <translation>¡Recurso %1 no configurado en CorvaneAPI! Por favor verifique</translation>
        </message>
        <message>
            <source>Registro duplicado: já existe um registro com os mesmos dados (%1).</source>
            <translation>Registro duplicado: ya existe un registro con los mismos datos (%1).</translation>
        </message>
        <message>
            <source>Relatório de Escala de Abate</source>
            <translation>Informe de escala de faena</translation>
        </message>
        <message>
            <source>Relatório gravado em %1.</source>
            <translation>Informe grabado en %1.</translation>
        </message>
        <message>
            <source>Respondida</source>
            <translation>Respondida</translation>
        </message>
        <message>
            <source>Resposta do código de barras inválida: %1 não é um objeto JSON</source>
            <translation>Respuesta del código de barras no válida: %1 no es un objeto JSON</translation>
        </message>
        <message>
            <source>Resposta do código de barras sem o membro "msg"</source>
            <translation>Respuesta del código de barras sin el miembro "msg"</translation>
        </message>
        <message>
            <source>Resposta inválida do serviço de monitoramento: %1</source>
            <translation>Respuesta inválida del servicio de monitoreo: %1</translation>
        </message>
        <message>
            <source>Resumo do Abate</source>
            <translation>Resumen de la faena</translation>
        </message>
        <message>
            <source>Retarda a Sequência de Abate do Lote Selecionado</source>
            <translation>Retrasa la secuencia de faena del lote seleccionado</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Salvar como PDF</source>
            <translation>Guardar como PDF</translation>
        </message>
        <message>
            <source>Salvar o relatório em PDF</source>
            <translation>Guarda el informe en PDF</translation>
        </message>
        <message>
            <source>Selecionar Todos</source>
            <translation>Seleccionar todos</translation>
        </message>
        <message>
            <source>Selecione o tipo de relatório:</source>
            <translation>Seleccione el tipo de informe:</translation>
        </message>
        <message>
            <source>Seq</source>
            <translation>Sec</translation>
        </message>
        <message>
            <source>Seq.</source>
            <translation>Sec.</translation>
        </message>
        <message>
            <source>Sequence %1 não existe!</source>
            <translation>¡La secuencia %1 no existe!</translation>
        </message>
        <message>
            <source>Sequência</source>
            <translation>Secuencia</translation>
        </message>
        <message>
            <source>Sigla</source>
            <translation>Sigla</translation>
        </message>
        <message>
            <source>Sigla Inválida!!</source>
            <translation>¡¡Sigla inválida!!</translation>
        </message>
        <message>
            <source>Sigla não cadastrada ou inativa!</source>
            <translation>¡Sigla no registrada o inactiva!</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Situação de monitoramento não reconhecida: %1</source>
            <translation>Estado de monitoreo no reconocido: %1</translation>
        </message>
        <message>
            <source>Situação de solicitação não reconhecida: %1</source>
            <translation>Estado de solicitud no reconocido: %1</translation>
        </message>
        <message>
            <source>Socket Error - Servidor não Localizado</source>
            <translation>Socket Error - servidor no encontrado</translation>
        </message>
        <message>
            <source>Solicitar &amp;Monitoramento</source>
            <translation>Solicitar &amp;Monitoreo</translation>
        </message>
        <message>
            <source>Solicitar Monitoramento</source>
            <translation>Solicitar monitoreo</translation>
        </message>
        <message>
            <source>Solicitação</source>
            <translation>Solicitud</translation>
        </message>
        <message>
            <source>Solicitação %1 não localizada no serviço de monitoramento.</source>
            <translation>Solicitud %1 no encontrada en el servicio de monitoreo.</translation>
        </message>
        <message>
            <source>Solicitação de monitoramento não aceita pelo serviço.</source>
            <translation>Solicitud de monitoreo no aceptada por el servicio.</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Status Solicitação</source>
            <translation>Estado solicitud</translation>
        </message>
        <message>
            <source>Status TAC</source>
            <translation>Estado TAC</translation>
        </message>
        <message>
            <source>Tamanho Normal</source>
            <translation>Tamaño normal</translation>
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
            <translation>TOTAL BOVINO FAE:</translation>
        </message>
        <message>
            <source>TOTAL BOVINO PREV:</source>
            <translation>TOTAL BOVINO PREV:</translation>
        </message>
        <message>
            <source>TOTAL BUBALINOS ABA:</source>
            <translation>TOTAL BUBALINOS FAE:</translation>
        </message>
        <message>
            <source>TOTAL BUBALINOS PREV:</source>
            <translation>TOTAL BUBALINOS PREV:</translation>
        </message>
        <message>
            <source>Total de Gado</source>
            <translation>Total de ganado</translation>
        </message>
        <message>
            <source>TOTAL OVINOS ABA:</source>
            <translation>TOTAL OVINOS FAE:</translation>
        </message>
        <message>
            <source>TOTAL OVINOS PREV:</source>
            <translation>TOTAL OVINOS PREV:</translation>
        </message>
        <message>
            <source>Total Previsto</source>
            <translation>Total previsto</translation>
        </message>
        <message>
            <source>Total:</source>
            <translation>Total:</translation>
        </message>
        <message>
            <source>Touros</source>
            <translation>Toros</translation>
        </message>
        <message>
            <source>Transferência cancelada.</source>
            <translation>Transferencia cancelada.</translation>
        </message>
        <message>
            <source>Título do Relatório</source>
            <translation>Título del informe</translation>
        </message>
        <message>
            <source>Um valor informado contém um caractere nulo, que o banco de dados não aceita.</source>
            <translation>Un valor informado contiene un carácter nulo, que la base de datos no acepta.</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
        <message>
            <source>Usuário sem permissão para alterar registros.</source>
            <translation>Usuario sin permiso para modificar registros.</translation>
        </message>
        <message>
            <source>Usuário sem permissão para excluir registros.</source>
            <translation>Usuario sin permiso para borrar registros.</translation>
        </message>
        <message>
            <source>Usuário sem permissão para incluir registros.</source>
            <translation>Usuario sin permiso para añadir registros.</translation>
        </message>
        <message>
            <source>Usuário:</source>
            <translation>Usuario:</translation>
        </message>
        <message>
            <source>Usuário: %1</source>
            <translation>Usuario: %1</translation>
        </message>
        <message>
            <source>Vacas</source>
            <translation>Vacas</translation>
        </message>
        <message>
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Valor Final</source>
            <translation>Valor Final</translation>
        </message>
        <message>
            <source>Valor não permitido para o registro (%1).</source>
            <translation>Valor no permitido para el registro (%1).</translation>
        </message>
        <message>
            <source>Visualização</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Vitelos F</source>
            <translation>Terneros F</translation>
        </message>
        <message>
            <source>Vivas</source>
            <translation>Vivas</translation>
        </message>
        <message>
            <source>Vivos</source>
            <translation>Vivos</translation>
        </message>
        <message>
            <source>Vínculo não localizado para a propriedade CAR %1</source>
            <translation>Vínculo no encontrado para la propiedad CAR %1</translation>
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
            <translation>¡Es necesario seleccionar la orden de compra!</translation>
        </message>
        <message>
            <source>Última página</source>
            <translation>Última página</translation>
        </message>
    </context>
</TS>
